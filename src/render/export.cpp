#include "render/export.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "render/compositor.h"
#include "render/floor.h"
#include "scene/projection.h"

namespace trevalo {

namespace {

// Where the chosen region's pixel (0, 0) puts the view's.
ScreenPoint OriginOf(const ExportOptions& options)
{
    if (options.Whole) return {CanvasViewX, CanvasViewY};
    if (options.Region) return {CanvasViewX - options.Region->X, CanvasViewY - options.Region->Y};
    return {};
}

Rect RegionOf(const ExportOptions& options)
{
    if (options.Whole) return {0, 0, CanvasWidth, CanvasHeight};
    if (options.Region) return {0, 0, options.Region->W, options.Region->H};
    return {0, 0, ViewWidth, ViewHeight};
}

// Which pixels of the region a block's mask covers, into scratch.Coverage, with the blocks over white in
// scratch.OnWhite.
void CoverageOf(const CellGrid& cells, const Pictures& pictures, const ExportOptions& options, ExportScratch& scratch)
{
    const Rect region = RegionOf(options);
    DrawSceneCovered(cells, pictures, region.W, region.H, OriginOf(options), scratch.OnWhite, scratch.Coverage,
                     options.TopLevel.value_or(WorkMaxZ));
}

// The smallest rectangle holding every covered pixel; empty when none is.
Rect CoveredArea(const Surface& coverage)
{
    int left = coverage.Width(), right = -1, top = coverage.Height(), bottom = -1;
    for (int y = 0; y < coverage.Height(); ++y) {
        const Pixel* row = coverage.Row(y);
        for (int x = 0; x < coverage.Width(); ++x) {
            if (row[x] != White) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

// The part of the region the picture shows: all of it, or the blocks plus the margin, which may reach
// past the region's edges.
std::optional<Rect> ShownArea(const Surface& coverage, const ExportOptions& options)
{
    if (!options.CropMargin) return Rect{0, 0, coverage.Width(), coverage.Height()};
    const Rect blocks = CoveredArea(coverage);
    if (blocks.Empty()) return std::nullopt;
    const int m = *options.CropMargin;
    return Rect{blocks.X - m, blocks.Y - m, blocks.W + 2 * m, blocks.H + 2 * m};
}

// The area of a region-sized picture, with `outside` where the area reaches past the region.
Surface Cut(const Surface& from, const Rect& area, Pixel outside)
{
    if (area == Rect{0, 0, from.Width(), from.Height()}) return from;
    Surface out(area.W, area.H, outside);
    BitBlt(out, 0, 0, area.W, area.H, from, area.X, area.Y, RasterOp::Copy);
    return out;
}

}  // namespace

std::optional<Rect> ExportSize(const CellGrid& cells, const Pictures& pictures, const ExportOptions& options,
                               ExportScratch* scratch)
{
    std::optional<Rect> area = RegionOf(options);
    if (options.CropMargin) {
        ExportScratch own;
        ExportScratch& s = scratch ? *scratch : own;
        CoverageOf(cells, pictures, options, s);
        area = ShownArea(s.Coverage, options);
    }
    if (!area) return std::nullopt;
    return Rect{0, 0, area->W * options.Scale, area->H * options.Scale};
}

std::optional<ExportPicture> DrawExport(const CellGrid& cells, const Pictures& pictures, const ExportOptions& options,
                                        ExportScratch* scratch)
{
    ExportScratch own;
    ExportScratch& s = scratch ? *scratch : own;
    const bool covered = options.Transparent || options.CropMargin;
    if (covered) CoverageOf(cells, pictures, options, s);
    const std::optional<Rect> area = covered ? ShownArea(s.Coverage, options) : std::optional<Rect>(RegionOf(options));
    if (!area) return std::nullopt;
    ExportPicture picture;
    if (options.Transparent) {
        // Only covered pixels are seen, and there the blocks hide whatever lies under them.
        picture.Pixels = Cut(s.OnWhite, *area, White);
        picture.Coverage = Cut(s.Coverage, *area, Black);
    } else {
        const bool ownFloor = options.Whole || options.Region;
        const Rect region = RegionOf(options);
        Surface drawn = ownFloor ? Surface(region.W, region.H, White) : pictures.bg;
        if (ownFloor) TileFloor(pictures, drawn, OriginOf(options));
        DrawScene(cells, pictures, drawn, OriginOf(options),
                  {UpperLevels::Hidden, options.TopLevel.value_or(WorkMaxZ)});
        picture.Pixels = Cut(drawn, *area, White);
    }
    picture.Scale = options.Scale;
    return picture;
}

ExportPicture ShrunkPicture(const ExportPicture& picture, int divisor)
{
    const Surface& from = picture.Pixels;
    const Surface* coverage = picture.Coverage ? &*picture.Coverage : nullptr;
    const int w = (from.Width() + divisor - 1) / divisor, h = (from.Height() + divisor - 1) / divisor;
    ExportPicture shrunk;
    shrunk.Pixels = Surface(w, h, White);
    if (coverage) shrunk.Coverage = Surface(w, h, Black);
    // The colours of one block, each with how often it comes, in the order they are first met;
    // "nothing" (no value) is one of them.
    std::vector<std::pair<std::optional<Pixel>, int>> counts;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            counts.clear();
            for (int sy = y * divisor; sy < std::min(from.Height(), (y + 1) * divisor); ++sy)
                for (int sx = x * divisor; sx < std::min(from.Width(), (x + 1) * divisor); ++sx) {
                    const std::optional<Pixel> p =
                        coverage && coverage->Get(sx, sy) != White ? std::nullopt : std::optional(from.Get(sx, sy));
                    const auto it =
                        std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == p; });
                    if (it == counts.end()) counts.emplace_back(p, 1);
                    else ++it->second;
                }
            // The first of the most frequent: max_element keeps the first of equals.
            const auto most = std::max_element(counts.begin(), counts.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            if (!most->first) continue;
            shrunk.Pixels.Set(x, y, *most->first);
            if (coverage) shrunk.Coverage->Set(x, y, White);
        }
    return shrunk;
}

}  // namespace trevalo
