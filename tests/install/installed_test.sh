#!/usr/bin/env bash
# Packs the build as a .deb, installs it the way a user would (apt-get install ./…deb), and checks the
# installed program with real clients: lintian on the package, GNOME's thumbnail factory and XFCE's
# thumbnail service (tumbler) on scene files, and the installed program itself under Xvfb. The package is removed afterwards.
# Arguments: the build folder, the end-to-end test binary, the Xvfb wrapper.
set -euo pipefail
build="$1"
e2e="$2"
xvfb="$3"
here="$(cd "$(dirname "$0")" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing a package needs root, and this test runs as $(id -un)"
  exit 77
fi
if dpkg-query -W -f='${Status}' trevalo 2>/dev/null | grep -q "install ok installed"; then
  echo "skipped: a trevalo package is installed already, and this test would replace and remove it"
  exit 77
fi
work="$(mktemp -d)"
chmod 755 "$work"  # apt's own user reads the package from here
cleanup() {
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq trevalo-kio-thumbnailer trevalo >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >/dev/null
deb="$(ls "$work"/trevalo_*.deb)"
# KDE's thumbnailer, where the build has it.
kio="$(ls "$work"/trevalo-kio-thumbnailer_*.deb 2>/dev/null || true)"
packages=("$deb")
[ -n "$kio" ] && packages+=("$kio")
for package in "${packages[@]}"; do
  echo "package: $(basename "$package")"
  lint="$(lintian --no-tag-display-limit "$package" 2>&1 | grep -v 'running with root privileges' || true)"
  [ -n "$lint" ] && echo "$lint"
  if grep -q '^E:' <<<"$lint"; then echo "lintian found errors"; exit 1; fi
done

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
[ -x /usr/bin/trevalo ] && [ -x /usr/bin/trevalo-render ]

printf '# Trevalo version 1.0.1\r\n# Size=3\r\n0,0,1,0,0,1,1,1,2\r\n2,0,1,2,0,1,1,1,0\r\n' >"$work/two.tr1"
# Cubes at the far corners of the floor: larger than 128 even at 1x, so the thumbnail is shrunk.
printf '# Trevalo version 1.0.1\r\n-39,-39,1,-39,-39,1,1,1,0\r\n39,39,1,39,39,1,1,1,3\r\n39,-39,1,39,-39,1,1,1,5\r\n-39,39,1,-39,39,1,1,1,4\r\n' >"$work/corners.tr1"
HOME="$work" /usr/bin/python3 "$here/thumbnail_check.py" "$work/two.tr1" "$work"
# A link to a file that never ends, as an archive can carry into a downloaded folder and a file manager
# then thumbnails: the installed thumbnailer refuses it, having read at most a scene's limit, with little
# memory.
ln -s /proc/self/pagemap "$work/endless.tr1"
/usr/bin/python3 - "$work/endless.tr1" "$work/endless.png" <<'EOF'
import os, resource, subprocess, sys
r = subprocess.run(["trevalo-render", "--thumbnail", "128", sys.argv[1], sys.argv[2]], capture_output=True, timeout=60)
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024
print(f"thumbnail of an endless file: status {r.returncode}, at most {peak} MB resident")
sys.exit(0 if r.returncode != 0 and not os.path.exists(sys.argv[2]) and peak < 64 else 1)
EOF
# XFCE's thumbnail service, on a session bus of its own that starts it.
mkdir -p "$work/tumbler-home"
HOME="$work/tumbler-home" dbus-run-session -- /usr/bin/python3 "$here/tumbler_check.py" "$work" "$work/two.tr1" \
  "$work/corners.tr1" 2> >(grep -v -e 'dbus-daemon' -e 'lost on the message' -e '^$' >&2)

# KDE's own preview through the installed plugin.
if [ -n "$kio" ]; then
  "$here/../kio/kio_thumbnail_test.sh" "$build/tests/kio/kio_preview" /usr/bin/trevalo-render installed
fi

TREVALO_INSTALLED=/usr/bin/trevalo QTEST_FUNCTION_TIMEOUT=120000 SDL_AUDIODRIVER=dummy \
  "$xvfb" "$e2e" opensTheSceneItIsGiven reportsAMalformedSceneItIsGiven
echo "installed package: 0 failed"
