#!/usr/bin/env bash
# trevalo-render run as an ordinary user over files it may not write: another user's read-only file in a
# folder everyone may write, its own read-only file, a writable file in a folder it may not write. Each
# is refused with status 3 and left byte for byte; a file it may write is replaced and keeps its mode.
# CI runs as root, which may write anything, so the cases run as a user made here.
# Argument: the trevalo-render program.
set -euo pipefail
render="$1"
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: making an ordinary user needs root, and this test runs as $(id -un)"
  exit 77
fi
user=trevalo-test
id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 0777 "$work"
cp "$render" "$work/trevalo-render"
chmod 0755 "$work/trevalo-render"
printf '# Trevalo version 1.0.1\r\n# Size=2\r\n0,0,1,0,0,1,1,1,2\r\n' >"$work/cube.tr1"
chmod 0644 "$work/cube.tr1"
mkdir "$work/closed"
chmod 0755 "$work/closed"

as_user() { setpriv --reuid="$user" --regid="$user" --clear-groups -- "$work/trevalo-render" "$@"; }
failed=0
refused() {  # NAME FILE EXPECTED-MESSAGE
  local before status=0 err
  before="$(sha256sum "$2")"
  err="$(as_user "$work/cube.tr1" "$2" 2>&1)" || status=$?
  if [ "$status" -ne 3 ] || ! grep -qF "$3" <<<"$err" || [ "$(sha256sum "$2")" != "$before" ]; then
    echo "FAIL $1: status $status, file $( [ "$(sha256sum "$2")" = "$before" ] && echo kept || echo changed): $err"
    failed=$((failed + 1))
  else
    echo "ok   $1: $err"
  fi
}

printf 'theirs' >"$work/theirs.png"
chmod 0444 "$work/theirs.png"
refused "another user's read-only file" "$work/theirs.png" "Permission denied (the file is read-only)"
[ "$(stat -c %U "$work/theirs.png")" = root ] || { echo "FAIL the file changed owner"; failed=$((failed + 1)); }

printf 'mine' >"$work/mine.png"
chown "$user:" "$work/mine.png"
chmod 0444 "$work/mine.png"
refused "its own read-only file" "$work/mine.png" "Permission denied (the file is read-only)"

printf 'open' >"$work/closed/open.png"
chmod 0666 "$work/closed/open.png"
refused "a writable file in a folder it may not write" "$work/closed/open.png" "the folder cannot be written"

printf 'old' >"$work/writable.png"
chown "$user:" "$work/writable.png"
chmod 0640 "$work/writable.png"
if as_user "$work/cube.tr1" "$work/writable.png" && [ "$(head -c 4 "$work/writable.png" | od -An -c | tr -d ' ')" = '211PNG' ] &&
  [ "$(stat -c %a "$work/writable.png")" = 640 ]; then
  echo "ok   its own writable file is replaced and keeps mode 640"
else
  echo "FAIL its own writable file"
  failed=$((failed + 1))
fi
echo "permissions: $failed failed"
[ "$failed" -eq 0 ]
