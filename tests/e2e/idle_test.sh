#!/usr/bin/env bash
# An idle program sleeps. Against a real sound server (PulseAudio with a null sink, started here), the
# real program opens the sound device for a click and closes it once the click has played; then, with no
# input and no sound, it uses at most one clock tick of processor time in SECONDS (60 unless given),
# read from /proc. Run it inside run_under_xvfb.sh: idle_test.sh TREVALO [SECONDS]
set -euo pipefail
binary="$1"
seconds="${2:-60}"
work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  pulseaudio --kill 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "idle: $*" >&2
  exit 1
}
# Waits up to $1 tenths of a second for the command after it to succeed.
await() {
  local tenths="$1"
  shift
  for _ in $(seq "$tenths"); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}
inputs() { pactl list short sink-inputs | wc -l; }
has_inputs() { [ "$(inputs)" -gt 0 ]; }
no_inputs() { [ "$(inputs)" -eq 0 ]; }

mkdir -m 700 "$work/run" "$work/home" "$work/state" "$work/config"
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"
# PulseAudio warns when it runs as root, as CI does, and runs all the same.
pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load="module-null-sink sink_name=idle" \
  --load=module-native-protocol-unix 2>/dev/null
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
await 100 pactl info >/dev/null 2>&1 || fail "the sound server did not start"
unset SDL_AUDIODRIVER

"$binary" >/dev/null 2>&1 &
pid=$!
await 200 xdotool search --all --onlyvisible --pid "$pid" --name '^Trevalo$' >/dev/null 2>&1 || fail "no window"
window="$(xdotool search --all --onlyvisible --pid "$pid" --name '^Trevalo$' | head -n 1)"
# The splash goes by itself; the device opened at the start closes once nothing has played.
await 100 bash -c "! xdotool search --all --onlyvisible --pid $pid --name subform >/dev/null 2>&1" || fail "the splash stayed"
await 100 no_inputs || fail "the sound device stayed open after the start"

# A click on the view places a cube: the device opens for its sound, then closes.
eval "$(xdotool getwindowgeometry --shell "$window")"
# shellcheck disable=SC2153  # X and Y come from the eval above
xdotool mousemove $((X + 68 + 120)) $((Y + 56 + 80)) click 1
await 30 has_inputs || fail "the click's sound did not open the device"
await 100 no_inputs || fail "the sound device stayed open after the click"
sleep 2  # the recovery copy of the placed cube is written within a second
# Qt's pool threads from the start end 30 s after their last task; their ending is the start's, not idling.
no_pool() { ! grep -qs pooled /proc/"$pid"/task/*/comm; }
await 450 no_pool || fail "Qt's pool threads stayed"

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before="$(ticks)"
sleep "$seconds"
after="$(ticks)"
used=$((after - before))
echo "idle: $used clock ticks in $seconds s ($(getconf CLK_TCK) a second)"
[ "$used" -le 1 ] || fail "more than one tick"
