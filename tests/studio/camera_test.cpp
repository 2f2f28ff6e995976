// The view away from its first place: what it shows, what a pointer over it picks, and that moving it
// is no change of the scene.
#include <gtest/gtest.h>

#include <random>

#include "render/export.h"
#include "support/scene_checks.h"
#include "support/scenes.h"

namespace trevalo {
namespace {

// The view a session starts with, and cameras to look through with it: the first view, the world's
// corners, and the middle of its edges.
constexpr Rect First = SceneView::DefaultCamera();
constexpr int W = First.W, H = First.H;
const Rect Cameras[] = {
    First,
    {0, 0, W, H},
    {CanvasWidth - W, CanvasHeight - H, W, H},
    {0, CanvasHeight - H, W, H},
    {CanvasWidth - W, 0, W, H},
    {354, 0, W, H},
    {77, 301, W, H},
};

// The floor cell under world pixel (wx, wy), by the rule itself: in the first view a cell's pick
// rectangle has its corner at (6 (x − y) + 54, 3 (x + y) + 132) and takes a pointer at (px, py) when
// x0 < px − 2 < x0 + 12 and y0 < py + 1 < y0 + 6; of the cells that take it, the last in the scan (y
// outermost, x within it) wins.
FloorCell Rule(int wx, int wy)
{
    const int px = wx - CanvasViewX, py = wy - CanvasViewY;
    FloorCell hit{NoCell, NoCell};
    for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
        for (int x = WorkMinXY; x <= WorkMaxXY; ++x) {
            const int x0 = 6 * (x - y) + 54, y0 = 3 * (x + y) + 132;
            if (x0 < px - 2 && px - 2 < x0 + 12 && y0 < py + 1 && py + 1 < y0 + 6) hit = {x, y};
        }
    return hit;
}

// The whole scene's picture, the canvas every view is a rectangle of.
std::optional<ExportPicture> WholeCanvas(Studio& studio)
{
    ExportOptions whole;
    whole.Whole = true;
    return DrawExport(studio.Cells(), testing::Pics(studio), whole);
}

TEST(Camera, APointerPicksTheCellUnderItWhereverTheViewLooks)
{
    Studio studio;
    testing::StartUp(studio);
    for (const Rect& camera : Cameras) {
        studio.MoveCamera(camera.X, camera.Y);
        ASSERT_EQ(studio.View().Camera(), camera);
        for (int vy = -3; vy < H + 3; vy += 7)
            for (int vx = -3; vx < W + 3; vx += 5)
                ASSERT_EQ(studio.HoverAt(vx, vy), Rule(camera.X + vx, camera.Y + vy))
                    << "camera " << camera.X << "," << camera.Y << " at " << vx << "," << vy;
    }
}

TEST(Camera, TheViewShowsTheWholeScenesPictureWhereItLooks)
{
    Studio studio;
    testing::StartUp(studio);
    // Blocks at the floor's four corners, on high levels, and in the middle.
    studio.Load("-39,-39,1,-39,-39,1,1,1,0\r\n39,39,1,39,39,1,1,1,3\r\n39,-39,12,39,-39,12,1,1,5\r\n"
                "-39,39,1,-39,39,1,1,1,4\r\n0,0,1,0,0,1,1,1,2\r\n1,0,1,1,0,1,1,1,1\r\n");
    const std::optional<ExportPicture> canvas = WholeCanvas(studio);
    ASSERT_TRUE(canvas);
    ASSERT_EQ(canvas->Pixels.Width(), CanvasWidth);
    const auto crop = [&](const Rect& r) {
        Surface part(r.W, r.H);
        for (int y = 0; y < r.H; ++y)
            for (int x = 0; x < r.W; ++x) part.Set(x, y, canvas->Pixels.Get(r.X + x, r.Y + y));
        return part;
    };
    for (const Rect& camera : Cameras) {
        studio.MoveCamera(camera.X, camera.Y);
        studio.ShowViewWithoutOverlay();
        ASSERT_EQ(studio.Image1(), crop(camera)) << "camera " << camera.X << "," << camera.Y;
        // The export of the view is the same rectangle.
        ExportOptions view;
        const std::optional<ExportPicture> exported = DrawExport(studio.Cells(), testing::Pics(studio), [&] {
            ExportOptions o = view;
            if (!(camera == First)) o.Region = camera;
            return o;
        }());
        ASSERT_TRUE(exported);
        ASSERT_EQ(exported->Pixels, crop(camera)) << "camera " << camera.X << "," << camera.Y;
    }
}

// The view moved a little at a time, as the wheel and a drag move it, keeps what it showed and draws
// only what comes in: after every step it is still the whole scene's picture there, floor and all.
TEST(Camera, SmallMovesShowTheSameAsAJump)
{
    Studio studio;
    testing::StartUp(studio);
    studio.Load("-39,-39,1,-39,-39,1,1,1,0\r\n39,39,1,39,39,1,1,1,3\r\n0,0,1,0,0,1,1,1,2\r\n5,-3,7,5,-3,7,1,1,1\r\n");
    const std::optional<ExportPicture> canvas = WholeCanvas(studio);
    ASSERT_TRUE(canvas);
    std::mt19937 random(7);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int step = 0; step < 300; ++step) {
        if (step % 50 == 49) studio.MoveCamera(pick(0, CanvasWidth), pick(0, CanvasHeight));
        else studio.Pan(pick(-40, 40), pick(-30, 30));
        studio.ShowViewWithoutOverlay();
        const Rect camera = studio.View().Camera();
        Surface expected(camera.W, camera.H);
        for (int y = 0; y < camera.H; ++y)
            for (int x = 0; x < camera.W; ++x) expected.Set(x, y, canvas->Pixels.Get(camera.X + x, camera.Y + y));
        ASSERT_EQ(studio.Image1(), expected) << "step " << step << " at " << camera.X << "," << camera.Y;
        ASSERT_EQ(StudioTestAccess::Composed(studio), expected) << "step " << step;
    }
}

// A view of another size picks and shows the same world; one larger than the world shows it centred,
// white around it.
TEST(Camera, AViewOfAnySizePicksAndShowsTheWorldItCovers)
{
    Studio studio;
    testing::StartUp(studio);
    studio.Load("-39,-39,1,-39,-39,1,1,1,0\r\n39,39,1,39,39,1,1,1,3\r\n0,0,1,0,0,1,1,1,2\r\n");
    const std::optional<ExportPicture> canvas = WholeCanvas(studio);
    ASSERT_TRUE(canvas);
    struct Case {
        int W, H, X, Y;  // the view's size, and where its corner is asked to go
        Rect Camera;     // where it is then
    };
    for (const Case& c :
         {Case{500, 300, 100, 100, {100, 100, 500, 300}}, Case{500, 300, 900, 900, {448, 314, 500, 300}},
          Case{1001, 700, 0, 0, {-27, -43, 1001, 700}}, Case{100, 700, 20, 9, {20, -43, 100, 700}}}) {
        studio.ResizeView(c.W, c.H);
        studio.MoveCamera(c.X, c.Y);
        ASSERT_EQ(studio.View().Camera(), c.Camera) << c.W << "x" << c.H;
        ASSERT_EQ(studio.Image1().Width(), c.W);
        studio.ShowViewWithoutOverlay();
        for (int y = 0; y < c.H; y += 3)
            for (int x = 0; x < c.W; x += 3) {
                const int wx = c.Camera.X + x, wy = c.Camera.Y + y;
                const bool inside = wx >= 0 && wy >= 0 && wx < CanvasWidth && wy < CanvasHeight;
                ASSERT_EQ(studio.Image1().Get(x, y), inside ? canvas->Pixels.Get(wx, wy) : White)
                    << c.W << "x" << c.H << " at " << x << "," << y;
            }
        for (int y = -3; y < c.H + 3; y += 11)
            for (int x = -3; x < c.W + 3; x += 7)
                ASSERT_EQ(studio.HoverAt(x, y), Rule(c.Camera.X + x, c.Camera.Y + y)) << c.W << "x" << c.H;
    }
}

TEST(Camera, TheCameraStaysInsideTheWorldAndMovingItChangesNothingOfTheScene)
{
    Studio studio;
    testing::StartUp(studio);
    studio.HoverCell(0, 0);
    studio.Place();
    studio.MarkSaved();
    const std::size_t steps = studio.UndoHistory().UndoCount();
    EXPECT_TRUE(studio.MoveCamera(-500, -500));
    EXPECT_EQ(studio.View().Camera(), (Rect{0, 0, W, H}));
    EXPECT_FALSE(studio.Pan(-1, -1));
    EXPECT_TRUE(studio.MoveCamera(5000, 5000));
    EXPECT_EQ(studio.View().Camera(), (Rect{CanvasWidth - W, CanvasHeight - H, W, H}));
    EXPECT_TRUE(studio.Pan(-10, -20));
    EXPECT_EQ(studio.View().Camera(), (Rect{CanvasWidth - W - 10, CanvasHeight - H - 20, W, H}));
    EXPECT_FALSE(studio.Unsaved());
    EXPECT_EQ(studio.UndoHistory().UndoCount(), steps);
    EXPECT_EQ(studio.Cells().At(0, 0, 1).Kind, BlockKind::Cube);
}

TEST(Camera, TheViewComesAlongToShowACellItDidNotShow)
{
    Studio studio;
    testing::StartUp(studio);
    for (const FloorCell cell :
         {FloorCell{-39, -39}, FloorCell{39, 39}, FloorCell{39, -39}, FloorCell{-39, 39}, FloorCell{0, 0}}) {
        studio.SetLevel(cell.X == 39 && cell.Y == -39 ? 12 : 1);
        studio.BringCellIntoView(cell.X, cell.Y);
        // The cell's floor tile lies wholly in the view, and a pointer over its middle picks it.
        const Rect camera = studio.View().Camera();
        const int left = 6 * (cell.X - cell.Y) + 54 + CanvasViewX - camera.X,
                  top = 3 * (cell.X + cell.Y) + 132 + CanvasViewY - camera.Y;
        EXPECT_GE(left, 0);
        EXPECT_GE(top, 0);
        EXPECT_LE(left + 12, camera.W);
        EXPECT_LE(top + 6, camera.H);
        EXPECT_EQ(studio.HoverAt(left + 6, top + 2), cell) << cell.X << "," << cell.Y;
        EXPECT_FALSE(studio.BringCellIntoView(cell.X, cell.Y));  // already shown: it stays
    }
}

}  // namespace
}  // namespace trevalo
