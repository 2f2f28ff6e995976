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

void SelectionOutline::Clear() { dots_.Clear(); }

void SelectionOutline::Make(const Pictures& pictures, int minX, int maxX, int minY, int maxY, int level)
{
    Clear();
    minX = std::max(minX, WorkMinXY), maxX = std::min(maxX, WorkMaxXY);
    minY = std::max(minY, WorkMinXY), maxY = std::min(maxY, WorkMaxXY);
    if (minX > maxX || minY > maxY) return;
    const Surface& face = pictures.HighlightMask;
    const int tileWidth = pictures.Image2.Width();
    const Rect view{0, 0, pictures.ura.Width(), pictures.ura.Height()};
    // Only the faces' own part of the view is looked at: the rectangle's corners bound it, since a
    // face box moves right with x − y and down with x + y. One pixel around it is worked out too, so
    // that a face running on past the view's edge has no border there.
    const ScreenPoint left = BoxPosition(minX, maxY, level - 1, tileWidth),
                      right = BoxPosition(maxX, minY, level - 1, tileWidth),
                      top = BoxPosition(minX, minY, level - 1, tileWidth),
                      bottom = BoxPosition(maxX, maxY, level - 1, tileWidth);
    const Rect faces{left.X, top.Y, right.X + face.Width() - left.X, bottom.Y + face.Height() - top.Y};
    const Rect area = faces.Intersected({-1, -1, view.W + 2, view.H + 2});
    if (area.Empty()) return;
    // Which pixels of the area the faces cover, a row of the face mask at a time, with a margin of one
    // uncovered pixel all round so that every pixel's neighbours can be read without a check.
    const int stride = area.W + 2;
    covered_.assign(static_cast<std::size_t>(stride) * (area.H + 2), 0);
    const auto cell = [&](int px, int py) {
        return &covered_[static_cast<std::size_t>(py - area.Y + 1) * stride + (px - area.X + 1)];
    };
    struct Run {
        int Y, From, To;  // a row of the mask and its black pixels [From, To)
    };
    std::vector<Run> runs;
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width();) {
            if (face.Get(x, y) != Black) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < face.Width() && face.Get(x, y) == Black) ++x;
            runs.push_back({y, from, x});
        }
    for (int x = minX; x <= maxX; ++x)
        for (int y = minY; y <= maxY; ++y) {
            const ScreenPoint box = BoxPosition(x, y, level - 1, tileWidth);
            if (box.X >= area.Right() || box.Y >= area.Bottom() || box.X + face.Width() <= area.X ||
                box.Y + face.Height() <= area.Y)
                continue;
            for (const Run& run : runs) {
                const int py = box.Y + run.Y;
                if (py < area.Y || py >= area.Bottom()) continue;
                const int from = std::max(box.X + run.From, area.X), to = std::min(box.X + run.To, area.Right());
                if (from < to) std::fill_n(cell(from, py), to - from, std::uint8_t{1});
            }
        }
    // The border: covered pixels of the view beside one that is not. The faces tile the box without a
    // gap, so such a pixel lies on a face of a cell on the box's edge: only those faces are looked at.
    const Rect inView = area.Intersected(view);
    const int faceRows = runs.empty() ? 0 : runs.back().Y + 1;
    std::vector<std::pair<int, int>> found;  // (y, x)
    const auto look = [&](int x, int y) {
        const ScreenPoint box = BoxPosition(x, y, level - 1, tileWidth);
        // Only the mask's rows that hold a face can hold its border.
        const Rect r = Rect{box.X, box.Y, face.Width(), faceRows}.Intersected(inView);
        for (int py = r.Y; py < r.Bottom(); ++py) {
            std::uint8_t* c = cell(r.X, py);
            for (int px = r.X; px < r.Right(); ++px, ++c) {
                // 1: covered, 2: covered and already found to be border.
                if (*c != 1 || (c[-1] && c[1] && c[-stride] && c[stride])) continue;
                *c = 2;
                found.emplace_back(py, px);
            }
        }
    };
    for (int x = minX; x <= maxX; ++x) {
        look(x, minY);
        if (maxY != minY) look(x, maxY);
    }
    for (int y = minY + 1; y < maxY; ++y) {
        look(minX, y);
        if (maxX != minX) look(maxX, y);
    }
    std::vector<ViewDots::Dot> dots;
    dots.reserve(found.size());
    for (const auto& [py, px] : found) dots.push_back({py, px, DashColors[px / DashWidth % 2]});
    dots_.Set(std::move(dots));
}

void ViewDots::Clear()
{
    bounds_ = {};
    rows_.clear();
    dots_.clear();
}

void ViewDots::Set(std::vector<Dot> dots)
{
    Clear();
    if (dots.empty()) return;
    std::stable_sort(dots.begin(), dots.end(),
                     [](const Dot& a, const Dot& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    const int top = dots.front().Y;
    int left = dots.front().X, right = left;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const Dot& d = dots[i];
        if (i > 0 && d.Y == dots[i - 1].Y && d.X == dots[i - 1].X) continue;
        while (static_cast<int>(rows_.size()) <= d.Y - top) rows_.push_back(dots_.size());
        dots_.emplace_back(static_cast<std::int16_t>(d.X), d.Color);
        left = std::min(left, d.X), right = std::max(right, d.X);
    }
    rows_.push_back(dots_.size());
    bounds_ = {left, top, right - left + 1, static_cast<int>(rows_.size()) - 1};
}

void ViewDots::DrawIn(Surface& target, const Rect& clip) const
{
    const Rect r = bounds_.Intersected(clip).Intersected({0, 0, target.Width(), target.Height()});
    for (int py = r.Y; py < r.Bottom(); ++py) {
        Pixel* row = target.Row(py);
        const std::size_t end = rows_[static_cast<std::size_t>(py - bounds_.Y) + 1];
        for (std::size_t i = rows_[static_cast<std::size_t>(py - bounds_.Y)]; i < end; ++i)
            if (dots_[i].first >= r.X && dots_[i].first < r.Right()) row[dots_[i].first] = dots_[i].second;
    }
}

void ViewDots::CopyAt(Surface& target, const Surface& from) const
{
    for (std::size_t row = 0; row + 1 < rows_.size(); ++row) {
        const int y = bounds_.Y + static_cast<int>(row);
        Pixel* to = target.Row(y);
        const Pixel* source = from.Row(y);
        for (std::size_t i = rows_[row]; i < rows_[row + 1]; ++i) to[dots_[i].first] = source[dots_[i].first];
    }
}

void MirrorLines::Make(const Pictures& pictures, const Mirror& mirror, int level)
{
    const int tileWidth = pictures.Image2.Width();
    const Rect view{0, 0, pictures.ura.Width(), pictures.ura.Height()};
    std::vector<ViewDots::Dot> dots;
    const auto dot = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < view.W && y < view.H) dots.push_back({y, x, Color});
    };
    // The middle of a cell's top face at the level is the middle of its highlight's diamond one level
    // down; each step along y moves it 6 pixels left and 3 down, each step along x 6 right and 3 down.
    // An even axis lies half a cell further on: 3 pixels across and 1 down.
    const auto middle = [&](int x, int y) {
        const ScreenPoint box = BoxPosition(x, y, level - 1, tileWidth);
        return ScreenPoint{box.X + tileWidth / 2, box.Y + 2};
    };
    if (mirror.X) {
        for (int y = WorkMinXY; y < WorkMaxXY; ++y) {
            ScreenPoint p = middle(mirror.X->At, y);
            if (mirror.X->Even) p.X += 3, p.Y += 1;
            for (int k = 0; k < 6; ++k) dot(p.X - k, p.Y + (k + 1) / 2);
        }
    }
    if (mirror.Y) {
        for (int x = WorkMinXY; x < WorkMaxXY; ++x) {
            ScreenPoint p = middle(x, mirror.Y->At);
            if (mirror.Y->Even) p.X -= 3, p.Y += 1;
            for (int k = 0; k < 6; ++k) dot(p.X + k, p.Y + (k + 1) / 2);
        }
    }
    dots_.Set(std::move(dots));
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
