#!/usr/bin/env bash
# KDE's headless preview of two scenes, through KIO's thumbnail worker and the plugin of the build,
# must be trevalo-render's --thumbnail picture at the same size.
# Arguments: kio_preview, trevalo-render, and the plugin and the scene file type's definition, or
# "installed" for those the packages installed.
set -euo pipefail
preview="$1"
render="$2"
plugin="$3"
mime="${4:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_DATA_HOME/mime/packages" "$work/plugins/kf5/thumbcreator"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# KIO knows a .tr1 file by the file type, and finds the plugin where Qt 5 looks for plugins.
if [ "$plugin" != installed ]; then
  cp "$mime" "$XDG_DATA_HOME/mime/packages/"
  update-mime-database "$XDG_DATA_HOME/mime"
  cp "$plugin" "$work/plugins/kf5/thumbcreator/"
  export QT_PLUGIN_PATH="$work/plugins"
fi

printf '# Trevalo version 1.0.1\r\n# Size=3\r\n0,0,1,0,0,1,1,1,2\r\n2,0,1,2,0,1,1,1,0\r\n' >"$work/two.tr1"
printf '# Trevalo version 1.0.1\r\n-39,-39,1,-39,-39,1,1,1,0\r\n39,39,1,39,39,1,1,1,3\r\n39,-39,1,39,-39,1,1,1,5\r\n-39,39,1,-39,39,1,1,1,4\r\n' >"$work/corners.tr1"
failed=0
for scene in two corners; do
  for size in 128 256; do
    if ! dbus-run-session -- "$preview" "$work/$scene.tr1" "$size" "$work/$scene-$size-kde.png" 2> >(grep -v -e 'dbus-daemon' -e '^$' >&2); then
      echo "$scene.tr1 at $size: KIO gave no preview"
      failed=1
      continue
    fi
    "$render" --thumbnail "$size" "$work/$scene.tr1" "$work/$scene-$size.png"
    if /usr/bin/python3 - "$work/$scene-$size-kde.png" "$work/$scene-$size.png" <<'PY'
import sys
import gi
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf

def pixels(path):
    pb = GdkPixbuf.Pixbuf.new_from_file(path)
    if not pb.get_has_alpha():
        pb = pb.add_alpha(False, 0, 0, 0)
    data, stride, w = pb.get_pixels(), pb.get_rowstride(), pb.get_width()
    out = []
    for y in range(pb.get_height()):
        for x in range(w):
            p = tuple(data[y * stride + 4 * x: y * stride + 4 * x + 4])
            out.append(p if p[3] else (0, 0, 0, 0))  # a clear pixel's colour says nothing
    return (w, pb.get_height(), out)

got, want = pixels(sys.argv[1]), pixels(sys.argv[2])
print(f"KDE's preview {got[0]}x{got[1]}, trevalo-render's {want[0]}x{want[1]}:", "the same" if got == want else "DIFFERENT")
sys.exit(0 if got == want else 1)
PY
    then :; else failed=1; fi
  done
done
exit "$failed"
