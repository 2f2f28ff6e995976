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
  # The window manager is ready once it has claimed the screen; a run without it would test bare X.
  ready=""
  for _ in $(seq 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then ready=1; break; fi
    sleep 0.1
  done
  if [ -z "$ready" ]; then
    echo "run_under_xvfb: $wm did not claim the screen within 20 s" >&2
    exit 1
  fi
  export TREVALO_E2E_WM="$wm"
fi
"$@"
