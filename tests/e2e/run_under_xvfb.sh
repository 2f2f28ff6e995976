#!/usr/bin/env bash
# Runs a command inside a private Xvfb display that lives as long as the command. With --wm NAME a
# window manager runs on that display too (openbox), as on a user's desktop.
set -euo pipefail
wm=""
if [ "${1:-}" = "--wm" ]; then
  wm="$2"
  shift 2
fi
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
pids=("$xvfb")
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
if [ -n "$wm" ]; then
  "$wm" >/dev/null 2>&1 &
  pids+=("$!")
  # The window manager is ready once it has claimed the screen.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  export TREVALO_E2E_WM="$wm"
fi
"$@"
