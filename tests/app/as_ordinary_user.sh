#!/usr/bin/env bash
# Runs a widget test as an ordinary user, for what root would get past: folders it may not write, and
# folders of another user's. Makes the user, a home and a temporary folder of its own, and a folder of
# root's that everyone may write, named in TREVALO_TEST_FOREIGN_FOLDER. Skipped (77) unless run as root.
# Arguments: the test program and its arguments.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: making an ordinary user needs root, and this test runs as $(id -un)"
  exit 77
fi
user=trevalo-test
id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
mkdir -m 0700 "$work/home" "$work/tmp" "$work/runtime"
chown "$user:" "$work/home" "$work/tmp" "$work/runtime"
mkdir -m 0777 "$work/foreign"
chmod 0777 "$work/foreign"
program="$1"
shift
exec setpriv --reuid="$user" --regid="$user" --clear-groups -- env HOME="$work/home" TMPDIR="$work/tmp" \
  XDG_RUNTIME_DIR="$work/runtime" TREVALO_TEST_FOREIGN_FOLDER="$work/foreign" "$program" "$@"
