"""The installed icons are the program's pixel art repeated by whole factors, centred, never smoothed.

Arguments: the hicolor folder and the application id. The 32 px icons are the drawings themselves;
every larger size that is a multiple of 32 must be each of their pixels repeated, and the sizes that
are not must hold a whole enlargement of the 32 or 16 px drawing centred on transparency."""
import sys

import gi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf  # noqa: E402


def pixels(path):
    pb = GdkPixbuf.Pixbuf.new_from_file(path)
    assert pb.get_has_alpha() and pb.get_n_channels() == 4, path
    data, stride, w, h = pb.get_pixels(), pb.get_rowstride(), pb.get_width(), pb.get_height()
    return w, h, [[tuple(data[y * stride + 4 * x: y * stride + 4 * x + 4]) for x in range(w)] for y in range(h)]


def enlarged(source, factor, size):
    n = len(source)
    drawn = n * factor
    at = (size - drawn) // 2
    clear = (0, 0, 0, 0)
    return [[source[(y - at) // factor][(x - at) // factor] if at <= x < at + drawn and at <= y < at + drawn else clear
             for x in range(size)] for y in range(size)]


def main():
    root, app_id = sys.argv[1], sys.argv[2]
    failures = 0
    for kind, name in (("apps", app_id), ("mimetypes", "application-x-trevalo-scene")):
        big = pixels(f"{root}/32x32/{kind}/{name}.png")[2]
        small = pixels(f"{root}/16x16/{kind}/{name}.png")[2]
        assert any(p[3] == 0 for row in big for p in row), "the 32 px icon has a transparent border"
        assert any(p[3] == 255 for row in big for p in row)
        # The larger drawing where it fills at least as much, else the 16 px one.
        for size, source, factor in ((24, small, 1), (48, small, 3), (64, big, 2), (128, big, 4), (256, big, 8)):
            w, h, got = pixels(f"{root}/{size}x{size}/{kind}/{name}.png")
            ok = (w, h) == (size, size) and got == enlarged(source, factor, size)
            print(f"{kind} {size}x{size}: {'ok' if ok else 'FAILED'}")
            failures += not ok
    print(f"{10 - failures} passed, {failures} failed")
    sys.exit(1 if failures else 0)


main()
