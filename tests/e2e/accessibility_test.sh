#!/usr/bin/env bash
# The real program as a screen reader meets it: on a private session bus with the accessibility bus
# switched on before the program starts, read and driven through AT-SPI by accessibility_test.py.
# Arguments: the program, the test script. Run it under run_under_xvfb.sh.
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${TREVALO_A11Y_SESSION:-}" ]; then
  exec env TREVALO_A11Y_SESSION=1 dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
# The launcher owns org.a11y.Bus once it is up; then accessibility is switched on, as a desktop's
# settings switch it on for a screen reader.
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
       org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
       >/dev/null 2>&1; then
    break
  fi
  sleep 0.1
done
/usr/bin/python3 "$2" "$1"
