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

SelectionOutline::FaceBorder SelectionOutline::BorderOf(const Surface& face, int tileWidth, unsigned edges)
{
    FaceBorder border;
    // The faces of the cell and of its eight neighbours, those of them the box holds: a neighbour past
    // an edge of the box is out. Faces further off lie more than a pixel away.
    const ScreenPoint self = BoxPosition(0, 0, 0, tileWidth);
    struct Neighbour {
        int DX, DY;
    };
    std::vector<Neighbour> in;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if ((dx < 0 && (edges & MinXEdge)) || (dx > 0 && (edges & MaxXEdge)) || (dy < 0 && (edges & MinYEdge)) ||
                (dy > 0 && (edges & MaxYEdge)))
                continue;
            const ScreenPoint p = BoxPosition(dx, dy, 0, tileWidth);
            in.push_back({p.X - self.X, p.Y - self.Y});
        }
    const auto covers = [&face](const Neighbour& n, int x, int y) {
        return face.Contains(x - n.DX, y - n.DY) && face.Get(x - n.DX, y - n.DY) == Black;
    };
    const auto covered = [&](int x, int y) {
        return std::any_of(in.begin(), in.end(), [&](const Neighbour& n) { return covers(n, x, y); });
    };
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x) {
            if (face.Get(x, y) != Black ||
                (covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1)))
                continue;
            // A pixel that two faces share is the earlier one's, so that it is drawn once.
            const bool earlier = std::any_of(in.begin(), in.end(), [&](const Neighbour& n) {
                return (n.DY < 0 || (n.DY == 0 && n.DX < 0)) && covers(n, x, y);
            });
            if (earlier) continue;
            border.Dots.push_back({y, x});
            border.RowCounts.resize(static_cast<std::size_t>(y) + 1);
            ++border.RowCounts[static_cast<std::size_t>(y)];
            border.Left = border.Dots.size() == 1 ? x : std::min(border.Left, x);
            border.Right = std::max(border.Right, x);
        }
    return border;
}

void SelectionOutline::Make(const Pictures& pictures, int minX, int maxX, int minY, int maxY, int level,
                            ScreenPoint origin)
{
    minX = std::max(minX, WorkMinXY), maxX = std::min(maxX, WorkMaxXY);
    minY = std::max(minY, WorkMinXY), maxY = std::min(maxY, WorkMaxXY);
    if (minX > maxX || minY > maxY) {
        Clear();
        return;
    }
    const Surface& face = pictures.HighlightMask;
    const int tileWidth = pictures.Image2.Width();
    const Rect view{0, 0, pictures.ura.Width(), pictures.ura.Height()};
    if (!(face == face_ && tileWidth == tileWidth_)) {
        face_ = face, tileWidth_ = tileWidth;
        for (unsigned edges = 0; edges < borders_.size(); ++edges) borders_[edges] = BorderOf(face, tileWidth, edges);
    }
    // Inside the box every pixel of a face has covered pixels all round it, since the faces tile the
    // plane: the border lies on the faces of the cells on the box's edges, and which of a face's pixels
    // it takes depends only on which of those edges the cell lies on.
    edgeCells_.clear();
    int top = view.Bottom(), bottom = view.Y;
    const auto add = [&](int x, int y) {
        const unsigned edges = (x == minX ? MinXEdge : 0U) | (x == maxX ? MaxXEdge : 0U) | (y == minY ? MinYEdge : 0U) |
                               (y == maxY ? MaxYEdge : 0U);
        const ScreenPoint box = BoxPosition(x, y, level - 1, tileWidth) + origin;
        const Rect faceBox{box.X, box.Y, face.Width(), face.Height()};
        const Rect shown = faceBox.Intersected(view);
        if (shown.Empty()) return;
        edgeCells_.push_back({box, &borders_[edges], shown == faceBox});
        top = std::min(top, shown.Y), bottom = std::max(bottom, shown.Bottom());
    };
    for (int x = minX; x <= maxX; ++x) {
        add(x, minY);
        if (maxY != minY) add(x, maxY);
    }
    for (int y = minY + 1; y < maxY; ++y) {
        add(minX, y);
        if (maxX != minX) add(maxX, y);
    }
    if (edgeCells_.empty()) {
        Clear();
        return;
    }
    // No two faces share a border pixel, so the dots go straight into their rows, counted first.
    dots_.Begin(top, bottom - top);
    for (const EdgeCell& c : edgeCells_) {
        if (c.Whole) {
            for (std::size_t row = 0; row < c.Border->RowCounts.size(); ++row)
                dots_.Count(c.Box.Y + static_cast<int>(row), c.Border->RowCounts[row]);
            continue;
        }
        for (const FaceDot& d : c.Border->Dots)
            if (view.Contains(c.Box.X + d.X, c.Box.Y + d.Y)) dots_.Count(c.Box.Y + d.Y, 1);
    }
    dots_.Place();
    int left = view.Right(), right = view.X - 1;
    for (const EdgeCell& c : edgeCells_) {
        if (c.Whole) {
            for (const FaceDot& d : c.Border->Dots) {
                const int px = c.Box.X + d.X;
                dots_.Put(px, c.Box.Y + d.Y, DashColors[px / DashWidth % 2]);
            }
            if (!c.Border->Dots.empty())
                left = std::min(left, c.Box.X + c.Border->Left), right = std::max(right, c.Box.X + c.Border->Right);
            continue;
        }
        for (const FaceDot& d : c.Border->Dots) {
            const int px = c.Box.X + d.X, py = c.Box.Y + d.Y;
            if (!view.Contains(px, py)) continue;
            dots_.Put(px, py, DashColors[px / DashWidth % 2]);
            left = std::min(left, px), right = std::max(right, px);
        }
    }
    dots_.End(left, right);
}

void ViewDots::Clear()
{
    bounds_ = {};
    rows_.clear();
    dots_.clear();
}

void ViewDots::Set(std::span<const Dot> dots)
{
    Clear();
    if (dots.empty()) return;
    // Sorted into rows by counting, keeping their order within a row; a row holds few dots, so each is
    // then sorted along x by insertion, which keeps that order among dots at one place.
    int top = dots.front().Y, bottom = top;
    for (const Dot& d : dots) top = std::min(top, d.Y), bottom = std::max(bottom, d.Y);
    const std::size_t rows = static_cast<std::size_t>(bottom - top) + 1;
    rows_.assign(rows + 1, 0);
    for (const Dot& d : dots) ++rows_[static_cast<std::size_t>(d.Y - top) + 1];
    for (std::size_t i = 1; i < rows; ++i) rows_[i] += rows_[i - 1];
    // rows_[r] is where row r's next dot goes; once all are placed it is where row r + 1 starts.
    dots_.resize(dots.size());
    for (const Dot& d : dots)
        dots_[rows_[static_cast<std::size_t>(d.Y - top)]++] = {static_cast<std::int16_t>(d.X), d.Color};
    for (std::size_t r = rows; r > 0; --r) rows_[r] = rows_[r - 1];
    rows_[0] = 0;
    std::size_t kept = 0;
    int left = dots.front().X, right = left;
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t from = rows_[row], to = rows_[row + 1];
        for (std::size_t i = from + 1; i < to; ++i) {
            const auto dot = dots_[i];
            std::size_t j = i;
            for (; j > from && dots_[j - 1].first > dot.first; --j) dots_[j] = dots_[j - 1];
            dots_[j] = dot;
        }
        // Of the dots at one place, the first is kept.
        rows_[row] = kept;
        for (std::size_t i = from; i < to; ++i) {
            if (i > from && dots_[i].first == dots_[i - 1].first) continue;
            dots_[kept++] = dots_[i];
            left = std::min<int>(left, dots_[i].first), right = std::max<int>(right, dots_[i].first);
        }
    }
    rows_[rows] = kept;
    dots_.resize(kept);
    bounds_ = {left, top, right - left + 1, bottom - top + 1};
}

void ViewDots::Begin(int top, int height)
{
    // The dots keep their room: Place makes anew only what it adds.
    bounds_ = {0, top, 0, height};
    rows_.assign(static_cast<std::size_t>(height) + 1, 0);
}

void ViewDots::Place()
{
    // rows_[r + 1] holds row r's count: summed up, rows_[r] is where row r starts.
    for (std::size_t r = 1; r < rows_.size(); ++r) rows_[r] += rows_[r - 1];
    dots_.resize(rows_.back());
}

void ViewDots::End(int left, int right)
{
    // Each row's start has moved on to where the next one starts.
    for (std::size_t r = rows_.size() - 1; r > 0; --r) rows_[r] = rows_[r - 1];
    rows_[0] = 0;
    if (dots_.empty()) {
        Clear();
        return;
    }
    // Down to the rows that hold dots.
    std::size_t first = 0, last = rows_.size() - 2;
    while (rows_[first + 1] == rows_[first]) ++first;
    while (rows_[last + 1] == rows_[last]) --last;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(last) + 2, rows_.end());
    rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(first));
    bounds_ = {left, bounds_.Y + static_cast<int>(first), right - left + 1, static_cast<int>(last - first) + 1};
}

void ViewDots::DrawIn(Surface& target, const Rect& clip) const { DrawIn(target, target, clip); }

void ViewDots::DrawIn(Surface& target, Surface& alsoTarget, const Rect& clip) const
{
    const Rect r = bounds_.Intersected(clip)
                       .Intersected({0, 0, target.Width(), target.Height()})
                       .Intersected({0, 0, alsoTarget.Width(), alsoTarget.Height()});
    for (int py = r.Y; py < r.Bottom(); ++py) {
        Pixel* row = target.Row(py);
        Pixel* alsoRow = alsoTarget.Row(py);
        const std::size_t end = rows_[static_cast<std::size_t>(py - bounds_.Y) + 1];
        for (std::size_t i = rows_[static_cast<std::size_t>(py - bounds_.Y)]; i < end; ++i) {
            const auto [x, color] = dots_[i];
            if (x >= r.X && x < r.Right()) row[x] = alsoRow[x] = color;
        }
    }
}

void ViewDots::CopyAt(Surface& target, Surface& alsoTarget, const Surface& from) const
{
    for (std::size_t row = 0; row + 1 < rows_.size(); ++row) {
        const int y = bounds_.Y + static_cast<int>(row);
        Pixel* to = target.Row(y);
        Pixel* alsoTo = alsoTarget.Row(y);
        const Pixel* source = from.Row(y);
        for (std::size_t i = rows_[row]; i < rows_[row + 1]; ++i) {
            const int x = dots_[i].first;
            to[x] = alsoTo[x] = source[x];
        }
    }
}

void MirrorLines::Make(const Pictures& pictures, const Mirror& mirror, int level, ScreenPoint origin)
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
        const ScreenPoint box = BoxPosition(x, y, level - 1, tileWidth) + origin;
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
    pictures.UseColors(scratch.Colors());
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
