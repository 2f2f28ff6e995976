#include "render/selection.h"

#include <algorithm>

#include "render/blend.h"
#include "render/compositor.h"

namespace trevalo {

namespace {

// Dashes four pixels wide, alternately black and white.
constexpr int DashWidth = 4;
constexpr Pixel DashColors[] = {Black, White};

}  // namespace

void SelectionOutline::Clear()
{
    bounds_ = {};
    pixels_.clear();
}

void SelectionOutline::Make(const Pictures& pictures, int minX, int maxX, int minY, int maxY, int level)
{
    Clear();
    minX = std::max(minX, WorkMinXY), maxX = std::min(maxX, WorkMaxXY);
    minY = std::max(minY, WorkMinXY), maxY = std::min(maxY, WorkMaxXY);
    if (minX > maxX || minY > maxY) return;
    // Which pixels the faces cover, over the view and one pixel around it, so that a face running on
    // past the view's edge has no border there.
    const Surface& face = pictures.HighlightMask;
    const int tileWidth = pictures.Image2.Width();
    const Rect view{0, 0, pictures.ura.Width(), pictures.ura.Height()};
    const Rect area{-1, -1, view.W + 2, view.H + 2};
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(area.W) * area.H, 0);
    for (int x = minX; x <= maxX; ++x)
        for (int y = minY; y <= maxY; ++y) {
            const ScreenPoint box = BoxPosition(x, y, level - 1, tileWidth);
            const Rect r = Rect{box.X, box.Y, face.Width(), face.Height()}.Intersected(area);
            for (int py = r.Y; py < r.Bottom(); ++py)
                for (int px = r.X; px < r.Right(); ++px)
                    if (face.Get(px - box.X, py - box.Y) == Black)
                        covered[static_cast<std::size_t>(py - area.Y) * area.W + (px - area.X)] = 1;
        }
    const auto at = [&](int px, int py) {
        return covered[static_cast<std::size_t>(py - area.Y) * area.W + (px - area.X)];
    };
    // The border: covered pixels of the view beside one that is not.
    std::vector<std::uint8_t> border(static_cast<std::size_t>(view.W) * view.H, 0);
    int left = view.W, right = -1, top = view.H, bottom = -1;
    for (int py = 0; py < view.H; ++py)
        for (int px = 0; px < view.W; ++px) {
            if (!at(px, py) || (at(px - 1, py) && at(px + 1, py) && at(px, py - 1) && at(px, py + 1))) continue;
            border[static_cast<std::size_t>(py) * view.W + px] = static_cast<std::uint8_t>(1 + (px / DashWidth) % 2);
            left = std::min(left, px), right = std::max(right, px);
            top = std::min(top, py), bottom = std::max(bottom, py);
        }
    if (right < 0) return;
    bounds_ = {left, top, right - left + 1, bottom - top + 1};
    pixels_.resize(static_cast<std::size_t>(bounds_.W) * bounds_.H);
    for (int py = 0; py < bounds_.H; ++py)
        std::copy_n(&border[static_cast<std::size_t>(py + top) * view.W + left], bounds_.W,
                    &pixels_[static_cast<std::size_t>(py) * bounds_.W]);
}

void SelectionOutline::DrawIn(Surface& target, const Rect& clip) const
{
    const Rect r = bounds_.Intersected(clip).Intersected({0, 0, target.Width(), target.Height()});
    for (int py = r.Y; py < r.Bottom(); ++py) {
        const std::uint8_t* from = &pixels_[static_cast<std::size_t>(py - bounds_.Y) * bounds_.W];
        Pixel* row = target.Row(py);
        for (int px = r.X; px < r.Right(); ++px)
            if (const std::uint8_t c = from[px - bounds_.X]) row[px] = DashColors[c - 1];
    }
}

void PasteGhost::Clear()
{
    picture_ = Surface();
    runs_.clear();
    offset_ = {};
}

void PasteGhost::Make(const Pictures& pictures, const Piece& piece, CellGrid& scratch)
{
    Clear();
    const PieceCorner corner = CornerOf(piece);
    const auto place = [&](const PieceCell& c) {
        return ScreenPoint{c.X - corner.X + WorkMinXY, c.Y - corner.Y + WorkMinXY};
    };
    // The piece spans at most the working range, so its cells fit with its corner at the range's corner.
    Rect bounds;
    for (const PieceCell& c : piece) {
        const ScreenPoint at = place(c);
        const int z = c.Z - corner.Z + WorkMinZ;
        scratch.Mutable(at.X, at.Y, z) = c.Cell;
        bounds = bounds.United(CellBox(pictures, at.X, at.Y, z, c.Cell));
    }
    if (!bounds.Empty()) {
        Surface coverage;
        DrawSceneCovered(scratch, pictures, bounds.W, bounds.H, {-bounds.X, -bounds.Y}, picture_, coverage);
        for (int y = 0; y < bounds.H; ++y) {
            const Pixel* covered = coverage.Row(y);
            for (int x = 0; x < bounds.W;) {
                if (covered[x] != White) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < bounds.W && covered[x] == White) ++x;
                runs_.push_back({y, start, x - start});
            }
        }
        const ScreenPoint cornerBox = BoxPosition(WorkMinXY, WorkMinXY, WorkMinZ, pictures.Image2.Width());
        offset_ = {bounds.X - cornerBox.X, bounds.Y - cornerBox.Y};
    }
    for (const PieceCell& c : piece) {
        const ScreenPoint at = place(c);
        scratch.Mutable(at.X, at.Y, c.Z - corner.Z + WorkMinZ) = TBlockCell{};
    }
}

Rect PasteGhost::Area(ScreenPoint corner, const Rect& view) const
{
    return Rect{corner.X + offset_.X, corner.Y + offset_.Y, picture_.Width(), picture_.Height()}.Intersected(view);
}

Rect PasteGhost::Draw(Surface& target, ScreenPoint corner) const
{
    const Rect view{0, 0, target.Width(), target.Height()};
    const int left = corner.X + offset_.X, top = corner.Y + offset_.Y;
    for (const Run& run : runs_) {
        const int y = top + run.Y;
        if (y < 0 || y >= target.Height()) continue;
        const int from = std::max(left + run.X, 0), to = std::min(left + run.X + run.Length, target.Width());
        Pixel* row = target.Row(y);
        const Pixel* source = picture_.Row(run.Y) + (from - left);
        for (int x = from; x < to; ++x, ++source) row[x] = BlendHalf(*source, row[x]);
    }
    return Area(corner, view);
}

}  // namespace trevalo
