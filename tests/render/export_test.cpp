// The export's pictures: the whole scene's canvas and its identity with the view, transparency exactly
// where no block's mask covers, cropping with a margin, whole-factor enlargement, and the default
// options giving the plain export's bytes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "files/picture_format.h"
#include "render/export.h"
#include "scene/edit.h"
#include "scene/projection.h"
#include "support/drawing.h"
#include "support/scenes.h"
#include "support/studio_access.h"

namespace trevalo {
namespace {

using testing::Drawing;

// The scenes of the table, each a function that fills a grid.
struct Scene {
    const char* Name;
    std::function<void(CellGrid&)> Fill;
};

void Place(CellGrid& cells, int x, int y, int z, int kind, int color = 2)
{
    ASSERT_TRUE(PlaceFootprint(cells, x, y, z, kind, color)) << x << "," << y << "," << z << " kind " << kind;
}

const std::vector<Scene>& Scenes()
{
    static const std::vector<Scene> scenes{
        {"one cube", [](CellGrid& c) { Place(c, 0, 0, 1, BlockKind::Cube); }},
        {"each kind",
         [](CellGrid& c) {
             for (std::size_t i = 0; i < BlockKind::Placeable.size(); ++i)
                 Place(c, -4 + 4 * static_cast<int>(i), 0, 1, BlockKind::Placeable[i], static_cast<int>(i) % 6);
         }},
        {"the face block", [](CellGrid& c) { Place(c, 3, -2, 1, BlockKind::FaceLeft, 4); }},
        {"a tall tower",
         [](CellGrid& c) {
             for (int z = WorkMinZ; z <= WorkMaxZ; ++z) Place(c, -5, 7, z, BlockKind::Cube, (z + 1) % 6);
         }},
        {"the corners of the working range",
         [](CellGrid& c) {
             for (const int x : {WorkMinXY, WorkMaxXY})
                 for (const int y : {WorkMinXY, WorkMaxXY})
                     for (const int z : {WorkMinZ, WorkMaxZ}) Place(c, x, y, z, BlockKind::Cube, 1);
         }},
        {"the full range",
         [](CellGrid& c) {
             ForEachWorkingCell(
                 [&](int x, int y, int z) { c.Mutable(x, y, z) = {x, y, z, true, 1, (x + y + z + 90) % 6}; });
         }},
    };
    return scenes;
}

// Which canvas pixels a block's mask covers, worked out from the masks themselves: each cell's sprite
// at its box, moved by the canvas's place for the view.
struct CoveredPixels {
    std::vector<char> Canvas = std::vector<char>(std::size_t(CanvasWidth) * CanvasHeight);
    int Left = CanvasWidth, Top = CanvasHeight, Right = -1, Bottom = -1;
    void insert(std::pair<int, int> p)
    {
        Canvas[std::size_t(p.second) * CanvasWidth + std::size_t(p.first)] = 1;
        Left = std::min(Left, p.first), Right = std::max(Right, p.first);
        Top = std::min(Top, p.second), Bottom = std::max(Bottom, p.second);
    }
    bool count(std::pair<int, int> p) const
    {
        return p.first >= 0 && p.second >= 0 && p.first < CanvasWidth && p.second < CanvasHeight &&
               Canvas[std::size_t(p.second) * CanvasWidth + std::size_t(p.first)];
    }
};

CoveredPixels Covered(const Drawing& d)
{
    CoveredPixels covered;
    ForEachWorkingCell([&](int x, int y, int z) {
        const TBlockCell& cell = d.cells->At(x, y, z);
        if (cell.Kind == BlockKind::Empty) return;
        const SpriteRef* sprite = d.pictures.BlockSprite(cell.Kind, cell.ColorIndex);
        if (!sprite) return;
        const ScreenPoint box = BoxPosition(x, y, z, d.pictures.Image2.Width());
        for (int sy = 0; sy < sprite->Height; ++sy)
            for (int sx = 0; sx < sprite->Width; ++sx)
                if (sprite->Mask->Get(sx, sy) == Black)
                    covered.insert({box.X + CanvasViewX + sx, box.Y + CanvasViewY + sy});
    });
    return covered;
}

TEST(Export, TheWholeCanvasHoldsEveryCellsBoxAndTheViewIsItsRectangle)
{
    // The full range, cropped with no margin, touches every edge of the canvas.
    Drawing full;
    Scenes().back().Fill(*full.cells);
    const std::optional<Rect> size = ExportSize(*full.cells, full.pictures, {true, true, 0, 1, {}});
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, (Rect{0, 0, CanvasWidth, CanvasHeight}));
    // The largest picture the options allow stays within the limit of every write.
    const std::optional<Rect> largest =
        ExportSize(*full.cells, full.pictures, {true, true, MaxCropMargin, MaxExportScale, {}});
    ASSERT_TRUE(largest);
    EXPECT_EQ(*largest, (Rect{0, 0, 8608, 5936}));
    EXPECT_TRUE(Studio::FitsPictureLimit(largest->W, largest->H));

    // On the floor, the whole picture cut at the view's rectangle is the view's picture, in every scheme.
    std::mt19937 random(5);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int scheme = 0; scheme < FloorSchemeCount; ++scheme) {
        Drawing d;
        d.ShowFloor(scheme);
        testing::PlaceRandomBlocks(*d.cells, pick, 300, {-39, 38, -38, 39, 1, 12});
        const std::optional<ExportPicture> whole = DrawExport(*d.cells, d.pictures, {true, false, {}, 1, {}});
        const std::optional<ExportPicture> view = DrawExport(*d.cells, d.pictures, {});
        ASSERT_TRUE(whole && view);
        Surface cut(ViewWidth, ViewHeight);
        BitBlt(cut, 0, 0, ViewWidth, ViewHeight, whole->Pixels, CanvasViewX, CanvasViewY, RasterOp::Copy);
        EXPECT_EQ(cut, view->Pixels) << "scheme " << scheme;
        // The view's picture is the floor with every block, as the view shows without its overlay.
        Surface shown = d.pictures.bg;
        DrawScene(*d.cells, d.pictures, shown);
        EXPECT_EQ(view->Pixels, shown);
        EXPECT_FALSE(whole->Coverage || view->Coverage);
        // Where no tile and no block reaches, the canvas is white.
        EXPECT_EQ(whole->Pixels.Get(0, 0), White);
        EXPECT_EQ(whole->Pixels.Get(CanvasWidth - 1, CanvasHeight - 1), White);
    }
}

TEST(Export, TransparentPixelsAreExactlyThoseNoMaskCovers)
{
    for (const Scene& scene : Scenes()) {
        Drawing d;
        scene.Fill(*d.cells);
        const CoveredPixels covered = Covered(d);
        const std::optional<ExportPicture> clear = DrawExport(*d.cells, d.pictures, {true, true, {}, 1, {}});
        const std::optional<ExportPicture> floor = DrawExport(*d.cells, d.pictures, {true, false, {}, 1, {}});
        ASSERT_TRUE(clear && clear->Coverage && floor) << scene.Name;
        int mismatches = 0;
        for (int y = 0; y < CanvasHeight; ++y)
            for (int x = 0; x < CanvasWidth; ++x) {
                const bool opaque = clear->Coverage->Get(x, y) == White;
                mismatches += opaque != covered.count({x, y});
                // Opaque pixels have the colours the picture on the floor has there.
                if (opaque) mismatches += clear->Pixels.Get(x, y) != floor->Pixels.Get(x, y);
            }
        EXPECT_EQ(mismatches, 0) << scene.Name;

        // Cropped with a margin and enlarged: the same pixels, cut around the blocks, each to be a
        // square that the encoders draw.
        const int left = covered.Left, top = covered.Top, right = covered.Right, bottom = covered.Bottom;
        for (const auto& [margin, scale] : {std::pair{0, 1}, std::pair{5, 3}}) {
            const std::optional<ExportPicture> cropped =
                DrawExport(*d.cells, d.pictures, {true, true, margin, scale, {}});
            ASSERT_TRUE(cropped && cropped->Coverage);
            ASSERT_EQ(cropped->Scale, scale);
            ASSERT_EQ(cropped->Width(), (right - left + 1 + 2 * margin) * scale) << scene.Name;
            ASSERT_EQ(cropped->Height(), (bottom - top + 1 + 2 * margin) * scale) << scene.Name;
            mismatches = 0;
            for (int y = 0; y < cropped->Pixels.Height(); ++y)
                for (int x = 0; x < cropped->Pixels.Width(); ++x) {
                    const int cx = left - margin + x, cy = top - margin + y;
                    const bool opaque = cropped->Coverage->Get(x, y) == White;
                    mismatches += opaque != covered.count({cx, cy});
                    if (opaque) mismatches += cropped->Pixels.Get(x, y) != clear->Pixels.Get(cx, cy);
                }
            EXPECT_EQ(mismatches, 0) << scene.Name << ", margin " << margin << ", scale " << scale;
        }
    }
}

TEST(Export, CroppingNothingGivesNoPicture)
{
    Drawing d;
    for (const bool whole : {false, true}) {
        EXPECT_FALSE(DrawExport(*d.cells, d.pictures, {whole, false, 0, 1, {}}));
        EXPECT_FALSE(ExportSize(*d.cells, d.pictures, {whole, true, 10, 2, {}}));
    }
    // A block outside the view: nothing of the view to crop, the whole scene has it.
    PlaceFootprint(*d.cells, 39, -39, 12, BlockKind::Cube, 0);
    EXPECT_FALSE(DrawExport(*d.cells, d.pictures, {false, false, 0, 1, {}}));
    EXPECT_TRUE(DrawExport(*d.cells, d.pictures, {true, false, 0, 1, {}}));
}

TEST(Export, DefaultOptionsGiveThePlainExportsBytes)
{
    Studio studio;
    studio.StartUp();
    std::mt19937 random(9);
    studio.LoadText(
        testing::RandomSceneText([&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); },
                                 400, {-39, 38, -38, 39, 1, 12}));
    studio.HoverCell(0, 0);
    for (const PictureFormat& format : PictureFormats()) {
        studio.Refresh();
        const Surface hovered = studio.Image1();
        const Studio::Exported exported = studio.Export(format, {});
        ASSERT_EQ(exported.Why, Studio::Exported::Failure::None);
        EXPECT_EQ(studio.Image1(), hovered);  // the view keeps its highlight and ghost
        EXPECT_EQ(exported.Bytes, studio.Picture(format)) << format.Suffix;
    }
    // Transparent asks for an alpha channel; a format without one writes the picture opaque.
    const Studio::Exported bitmap = studio.Export(*PictureFormatOfSuffix("bmp"), {true, true, {}, 2, {}});
    EXPECT_EQ(bitmap.Bytes, studio.Export(*PictureFormatOfSuffix("bmp"), {true, false, {}, 2, {}}).Bytes);
    const Studio::Exported png = studio.Export(*PictureFormatOfSuffix("png"), {true, true, {}, 2, {}});
    ASSERT_GT(png.Bytes.size(), 26u);
    EXPECT_EQ(png.Bytes[25], 6);                                               // RGBA
    EXPECT_EQ(studio.Export(*PictureFormatOfSuffix("png"), {}).Bytes[25], 2);  // RGB when opaque
    EXPECT_EQ(png.Size, (Rect{0, 0, 2 * CanvasWidth, 2 * CanvasHeight}));
}

}  // namespace
}  // namespace trevalo

namespace trevalo {
namespace {

// Each divisor × divisor block becomes the colour most of its pixels have, "nothing" counted as one;
// the first met wins a tie; the blocks at the right and bottom edges are smaller.
TEST(Export, AShrunkPictureTakesEachBlocksMostFrequentColour)
{
    const Pixel R = Rgb(255, 0, 0), G = Rgb(0, 255, 0), B = Rgb(0, 0, 255);
    // 5 × 3 pixels; '.' is not covered.
    const char* rows[] = {"RRGB.", "GRB..", "BB.GG"};
    ExportPicture picture{Surface(5, 3, White), Surface(5, 3, Black), 4};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const char c = rows[y][x];
            if (c == '.') continue;
            picture.Pixels.Set(x, y, c == 'R' ? R : c == 'G' ? G : B);
            picture.Coverage->Set(x, y, White);
        }
    const ExportPicture shrunk = ShrunkPicture(picture, 2);
    ASSERT_EQ(shrunk.Pixels.Width(), 3);
    ASSERT_EQ(shrunk.Pixels.Height(), 2);
    EXPECT_EQ(shrunk.Scale, 1);
    // Blocks: {R R / G R} → R; {G B / B .} → B (two to one); {. / . } → nothing;
    // {B B} → B; {. G} → a tie of nothing and G, nothing first; {G} → G.
    const std::optional<Pixel> expected[2][3] = {{R, B, std::nullopt}, {B, std::nullopt, G}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(shrunk.Coverage->Get(x, y) == White, expected[y][x].has_value()) << x << "," << y;
            if (expected[y][x]) {
                EXPECT_EQ(shrunk.Pixels.Get(x, y), *expected[y][x]) << x << "," << y;
            }
        }
    // Opaque pictures have no coverage, and every block is a colour.
    const ExportPicture opaque = ShrunkPicture({picture.Pixels, std::nullopt, 1}, 3);
    EXPECT_FALSE(opaque.Coverage);
    EXPECT_EQ(opaque.Pixels.Get(0, 0), R);  // R R G / G R B / B B W: three R, three B, R first
}

}  // namespace
}  // namespace trevalo
