"""GNOME's desktop thumbnail factory makes a thumbnail of a scene file through the installed
thumbnailer; its pixels must be trevalo-render's picture of that file at the same size.

Arguments: the scene file, the folder for the results."""
import os
import subprocess
import sys

import gi

gi.require_version("GnomeDesktop", "3.0")
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, GLib, Gio, GnomeDesktop  # noqa: E402


def rgb(pb):
    """Each pixel's colour and opacity; a clear pixel's colour says nothing and counts as black."""
    data, stride, n = pb.get_pixels(), pb.get_rowstride(), pb.get_n_channels()
    pixels = []
    for y in range(pb.get_height()):
        for x in range(pb.get_width()):
            p = tuple(data[y * stride + n * x: y * stride + n * x + n]) + ((255,) if n == 3 else ())
            pixels.append(p if p[3] else (0, 0, 0, 0))
    return pixels


def main():
    scene, out = os.path.abspath(sys.argv[1]), sys.argv[2]
    uri = Gio.File.new_for_path(scene).get_uri()
    mime = "application/x-trevalo-scene"
    factory = GnomeDesktop.DesktopThumbnailFactory.new(GnomeDesktop.DesktopThumbnailSize.NORMAL)
    mtime = int(os.stat(scene).st_mtime)
    if not factory.can_thumbnail(uri, mime, mtime):
        print("the thumbnail factory knows no thumbnailer for", mime)
        return 1
    try:
        thumb = factory.generate_thumbnail(uri, mime)
    except GLib.Error as e:
        print("the thumbnail factory failed:", e.message)
        return 1
    if thumb is None:
        print("the thumbnail factory made no thumbnail")
        return 1
    size = max(thumb.get_width(), thumb.get_height())
    # The factory asks for 128 pixels: the renderer's thumbnail picture of that size.
    expected_path = os.path.join(out, "expected.png")
    subprocess.run(["trevalo-render", "--thumbnail", "128", scene, expected_path], check=True)
    expected = GdkPixbuf.Pixbuf.new_from_file(expected_path)
    same = (thumb.get_width(), thumb.get_height()) == (expected.get_width(), expected.get_height()) and \
        rgb(thumb) == rgb(expected)
    print(f"thumbnail {thumb.get_width()}x{thumb.get_height()} (largest side {size}):",
          "the renderer's pixels" if same else "DIFFERENT from the renderer's picture")
    return 0 if same else 1


sys.exit(main())
