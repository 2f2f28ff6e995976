#!/usr/bin/env bash
# The program's command line without a display: --help and --version answer and end with 0, an unknown
# option is a usage error with 2. Takes the program's path.
set -euo pipefail
program="$1"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }
out="$(run --help)"
grep -q '^Usage: trevalo \[SCENE\]' <<<"$out" || { echo "--help printed: $out"; exit 1; }
out="$(run --version)"
[ "$out" = "trevalo $2" ] || { echo "--version printed: $out"; exit 1; }
status=0
err="$(run --no-such-option 2>&1 >/dev/null)" || status=$?
[ "$status" -eq 2 ] || { echo "an unknown option ended with $status"; exit 1; }
grep -q 'unknown option --no-such-option' <<<"$err" || { echo "an unknown option said: $err"; exit 1; }
echo "command line: 0 failed"
