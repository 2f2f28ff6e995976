#pragma once
// Pictures of the scene as an export makes them: the view, or the whole scene on a canvas that holds
// every cell of the working range; on the floor, or transparent where no block is; cropped to the
// blocks with a margin; enlarged by a whole factor. The window's export, its clipboard copy and
// trevalo-render all draw through here.
#include <optional>

#include "gfx/surface.h"
#include "render/pictures.h"
#include "scene/grid.h"

namespace trevalo {

// The whole scene's canvas: the smallest rectangle that holds the box of every cell of the working
// range, with the view's pixel (0, 0) at (CanvasViewX, CanvasViewY). The view is its rectangle
// (CanvasViewX, CanvasViewY, 240, 160).
constexpr int CanvasWidth = 948, CanvasHeight = 614;
constexpr int CanvasViewX = 414, CanvasViewY = 222;
constexpr int MaxCropMargin = 64;
constexpr int MaxExportScale = 8;

struct ExportOptions {
    bool Whole = false;             // the whole scene, or the view
    bool Transparent = false;       // only what a block's mask covers is opaque; otherwise on the floor
    std::optional<int> CropMargin;  // cropped to the blocks plus this many pixels (0..MaxCropMargin)
    int Scale = 1;                  // 1..MaxExportScale, each pixel a Scale × Scale square
    std::optional<int> TopLevel;    // levels above it are left out; all are drawn without it
    // Instead of the view's first rectangle, this one of the whole scene's canvas (any rectangle, inside
    // it or across its edges; past the floor's tiles it is white), unless Whole.
    std::optional<Rect> Region = std::nullopt;
    bool operator==(const ExportOptions&) const = default;
};

// The picture at 1x; each of its pixels is a Scale × Scale square of the file. The enlarged picture is
// never drawn: the encoders enlarge a row at a time as they write.
struct ExportPicture {
    Surface Pixels;
    // When transparent: White where a block's mask covers the pixel, Black where nothing does.
    std::optional<Surface> Coverage;
    int Scale = 1;
    int Width() const { return Pixels.Width() * Scale; }
    int Height() const { return Pixels.Height() * Scale; }
};

// Surfaces an export draws in and then drops; kept between exports, they spare a large fresh
// allocation (and its page faults) every time.
struct ExportScratch {
    Surface OnWhite;
    Surface Coverage;
};

// The picture's size before it is drawn: the size of the region the options choose and, when cropping,
// of the blocks' pixels in it plus the margin, times the scale. Nothing when cropping finds no block.
std::optional<Rect> ExportSize(const CellGrid& cells, const Pictures& pictures, const ExportOptions& options,
                               ExportScratch* scratch = nullptr);

// The picture, at 1x with the options' scale; nothing when cropping finds no block. The view's floor is pictures.bg;
// the whole scene's is the same tiles, on white where no tile reaches.
std::optional<ExportPicture> DrawExport(const CellGrid& cells, const Pictures& pictures, const ExportOptions& options,
                                        ExportScratch* scratch = nullptr);

// A picture made smaller by a whole factor, for a thumbnail that even 1x would not fit: each divisor ×
// divisor block of its pixels (fewer at the right and bottom edges) becomes one pixel, of the colour most
// of the block's pixels have. Where the picture is transparent, "nothing" counts as a colour too. A tie
// goes to the colour met first, row by row. No colour is made that the picture does not have, so the
// edges stay as hard as the pixel art's. The scale is 1.
ExportPicture ShrunkPicture(const ExportPicture& picture, int divisor);

}  // namespace trevalo
