#!/usr/bin/env bash
# Installs the build tree into a temporary DESTDIR as a package would, checks what lands where, and runs
# the desktop's own validators on the installed files. Arguments: the build folder, the application id,
# the project's version.
set -euo pipefail
build="$1"
id="$2"
version="$3"
here="$(cd "$(dirname "$0")" && pwd)"
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
usr="$dest/usr"

expected=(
  bin/trevalo bin/trevalo-render
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "share/mime/packages/$id.xml" "share/thumbnailers/$id.thumbnailer"
  share/man/man1/trevalo.1.gz share/man/man1/trevalo-render.1.gz
  share/doc/trevalo/copyright share/doc/trevalo/changelog.gz
)
# KDE's thumbnailer, where the build has it.
if [ -f "$build/src/kio/trevalo_thumbnailer.so" ]; then
  expected+=("lib/$(gcc -print-multiarch)/qt5/plugins/kf5/thumbcreator/trevalo_thumbnailer.so"
             share/doc/trevalo-kio-thumbnailer/copyright share/doc/trevalo-kio-thumbnailer/changelog.gz)
fi
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"
             "share/icons/hicolor/${size}x${size}/mimetypes/application-x-trevalo-scene.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$usr" && find . -type f | sed 's|^\./||' | sort)
echo "install tree: ${#expected[@]} files where they belong"

# The validators print nothing, or pass with no error and no warning.
out="$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1)"
[ -z "$out" ] || { echo "desktop-file-validate: $out"; exit 1; }
out="$(appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" 2>&1)"
echo "$out"
if grep -E '^(E|W):' <<<"$out"; then exit 1; fi
grep -q 'Validation was successful' <<<"$out"
xmllint --noout "$usr/share/mime/packages/$id.xml" 2>/dev/null || [ ! -x /usr/bin/xmllint ]
man -l "$usr/share/man/man1/trevalo.1.gz" >/dev/null 2>&1 || [ ! -x /usr/bin/man ]

# Every place that shows the version shows the project's.
for page in trevalo trevalo-render; do
  zcat "$usr/share/man/man1/$page.1.gz" | head -n 1 | grep -qF "\"Trevalo $version\"" ||
    { echo "the manual page $page does not say version $version"; exit 1; }
done
grep -qF "<release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" ||
  { echo "the metainfo's release is not version $version"; exit 1; }
[ "$("$usr/bin/trevalo-render" --version)" = "trevalo-render $version" ] ||
  { echo "trevalo-render --version does not say $version"; exit 1; }

/usr/bin/python3 "$here/check_icons.py" "$usr/share/icons/hicolor" "$id"
echo "install tree: 0 failed"
