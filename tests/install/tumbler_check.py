"""XFCE's thumbnail service (tumbler) makes thumbnails of scene files through the installed
thumbnailer entry; each must be trevalo-render's thumbnail picture of that file at the service's
size. Runs on a session bus of its own (dbus-run-session), which starts tumbler when asked.

Arguments: the folder for the results, then the scene files."""
import hashlib
import os
import subprocess
import sys

import gi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, Gio, GLib  # noqa: E402

NAME = "org.freedesktop.thumbnails.Thumbnailer1"
PATH = "/org/freedesktop/thumbnails/Thumbnailer1"


def rgba(pb):
    if not pb.get_has_alpha():
        pb = pb.add_alpha(False, 0, 0, 0)
    data, stride = pb.get_pixels(), pb.get_rowstride()
    rows = []
    for y in range(pb.get_height()):
        row = data[y * stride: y * stride + 4 * pb.get_width()]
        # A clear pixel's colour says nothing: tumbler and the renderer may keep different ones.
        rows.append(bytes(b if row[i - i % 4 + 3] else 0 for i, b in enumerate(row)))
    return (pb.get_width(), pb.get_height(), b"".join(rows))


def main():
    out, scenes = sys.argv[1], [os.path.abspath(s) for s in sys.argv[2:]]
    uris = [Gio.File.new_for_path(s).get_uri() for s in scenes]
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    loop = GLib.MainLoop()
    ready, errors, finished = [], [], []

    def signal(_conn, _sender, _path, _iface, name, params):
        if name == "Ready":
            ready.extend(params.unpack()[1])
        elif name == "Error":
            _handle, failed, code, message = params.unpack()
            errors.append((failed, code, message))
        elif name == "Finished":
            finished.append(True)
            loop.quit()

    bus.signal_subscribe(NAME, "org.freedesktop.thumbnails.Thumbnailer1", None, PATH, None,
                         Gio.DBusSignalFlags.NONE, signal)
    bus.call_sync(NAME, PATH, "org.freedesktop.thumbnails.Thumbnailer1", "Queue",
                  GLib.Variant("(asasssu)", (uris, ["application/x-trevalo-scene"] * len(uris), "normal",
                                             "default", 0)),
                  GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, 60000, None)
    GLib.timeout_add_seconds(60, loop.quit)
    loop.run()
    if not finished:
        print("tumbler did not finish within 60 s")
        return 1
    failed = 0
    for error in errors:
        print("tumbler reported an error:", error)
        failed += 1
    cache = os.path.join(os.environ["HOME"], ".cache", "thumbnails", "normal")
    for scene, uri in zip(scenes, uris):
        if uri not in ready:
            print("tumbler did not say Ready for", uri)
            failed += 1
            continue
        thumb = os.path.join(cache, hashlib.md5(uri.encode()).hexdigest() + ".png")
        expected = os.path.join(out, os.path.basename(scene) + ".expected.png")
        subprocess.run(["trevalo-render", "--thumbnail", "128", scene, expected], check=True)
        got = rgba(GdkPixbuf.Pixbuf.new_from_file(thumb))
        want = rgba(GdkPixbuf.Pixbuf.new_from_file(expected))
        same = got == want
        print(f"{os.path.basename(scene)}: tumbler's thumbnail {got[0]}x{got[1]} is",
              "the renderer's picture" if same else f"DIFFERENT from the renderer's {want[0]}x{want[1]}")
        failed += not same
    return 1 if failed else 0


sys.exit(main())
