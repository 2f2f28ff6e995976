// The scene's own colours in the session: how their blocks look, what a change of them does to the
// blocks, the history and the saved state, and how they travel in files, copies and pastes.
#include <gtest/gtest.h>

#include "color/tint.h"
#include "files/recovery_text.h"
#include "support/scene_checks.h"
#include "support/studio_access.h"

namespace trevalo {
namespace {

constexpr FaceColor Teal = 0x808000;  // (0, 128, 128)

class ColorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::StartUp(studio);
        studio.HoverCell(0, 0);
    }
    // The view's pixels where a red cube at (0, 0) shows its main face, (238, 64, 64).
    std::vector<std::pair<int, int>> RedFacePixels()
    {
        studio.ChooseColor(0);
        studio.Place();
        studio.ShowViewWithoutOverlay();
        std::vector<std::pair<int, int>> at;
        const Surface& view = studio.Image1();
        for (int y = 0; y < view.Height(); ++y)
            for (int x = 0; x < view.Width(); ++x)
                if (view.Get(x, y) == BaseFace) at.emplace_back(x, y);
        studio.Undo();
        return at;
    }
    Studio studio;
};

TEST_F(ColorsTest, ABlockInANewColourIsTintedAsTheRuleSays)
{
    const auto face = RedFacePixels();
    ASSERT_GT(face.size(), 20u);
    ASSERT_TRUE(studio.AddColors(std::span(&Teal, 1)));
    EXPECT_EQ(studio.State().CurrentColor, 6);  // the first colour added is the current one
    studio.Place();
    studio.ShowViewWithoutOverlay();
    const Pixel shown = TintPixel(BaseFace, TintForFace(Teal));
    for (const auto& [x, y] : face) ASSERT_EQ(studio.Image1().Get(x, y), shown) << x << ", " << y;
    // Changed, every block of the colour shows the new one; moved, it looks the same.
    const FaceColor olive = 0x008080;
    ASSERT_TRUE(studio.ChangeColor(6, olive));
    studio.ShowViewWithoutOverlay();
    EXPECT_EQ(studio.Image1().Get(face[0].first, face[0].second), TintPixel(BaseFace, TintForFace(olive)));
    const Surface before = studio.Image1();
    ASSERT_TRUE(studio.MoveColor(6, 0));
    EXPECT_EQ(studio.Cells().At(0, 0, 1).ColorIndex, 0);
    EXPECT_EQ(studio.State().CurrentColor, 0);  // the current colour went along
    studio.ShowViewWithoutOverlay();
    EXPECT_EQ(studio.Image1(), before);
}

TEST_F(ColorsTest, EachChangeOfTheColoursIsOneUndoStepAndUnsaved)
{
    studio.Place();
    studio.MarkSaved();
    ASSERT_FALSE(studio.Unsaved());
    const std::size_t steps = studio.UndoHistory().UndoCount();
    const FaceColor two[] = {Teal, 0x123456};
    ASSERT_TRUE(studio.AddColors(two));
    EXPECT_TRUE(studio.Unsaved());  // no block uses them, but the file would not have them
    EXPECT_EQ(studio.UndoHistory().UndoCount(), steps + 1);
    ASSERT_TRUE(studio.RemoveColor(0, 7));  // the red cube takes the second new colour
    EXPECT_EQ(studio.Colors().Size(), 7);
    EXPECT_EQ(studio.Cells().At(0, 0, 1).ColorIndex, 6);
    EXPECT_EQ(studio.Colors()[6], 0x123456u);
    EXPECT_FALSE(studio.RemoveColor(3, 3));  // not by itself
    ASSERT_TRUE(studio.Undo());
    EXPECT_EQ(studio.Cells().At(0, 0, 1).ColorIndex, 0);
    EXPECT_EQ(studio.Colors().Size(), 8);
    ASSERT_TRUE(studio.Undo());
    EXPECT_TRUE(studio.Colors().IsPresets());
    EXPECT_FALSE(studio.Unsaved());
    // A scene holds up to 256 colours.
    const std::vector<FaceColor> many(250, Teal);
    EXPECT_TRUE(studio.AddColors(many));
    EXPECT_FALSE(studio.AddColors(std::span(&Teal, 1)));
    ASSERT_TRUE(studio.Undo());
    // The current colour stays one of the scene's when the colours shrink under it.
    ASSERT_TRUE(studio.AddColors(two));
    studio.ChooseColor(7);
    ASSERT_TRUE(studio.Undo());
    EXPECT_LT(studio.State().CurrentColor, studio.Colors().Size());
}

TEST_F(ColorsTest, FilesCopiesAndPastesCarryTheColours)
{
    ASSERT_TRUE(studio.AddColors(std::span(&Teal, 1)));
    studio.Place();
    studio.HoverCell(3, 0);
    studio.ChooseColor(2);
    studio.Place();
    const std::string text = studio.SceneText();
    // Read back exactly, colours and all.
    Studio other;
    testing::StartUp(other);
    ASSERT_TRUE(other.LoadText(text).Valid);
    EXPECT_TRUE(other.Colors() == studio.Colors());
    EXPECT_EQ(other.SceneText(), text);
    // A recovery copy keeps them, its closing lines last.
    RecoveryInfo info{"/tmp/scene.tr1", 1};
    const std::string copy = RecoveryText(text, info);
    EXPECT_EQ(copy.rfind("# Recovery end"), copy.size() - std::string("# Recovery end\r\n").size());
    Studio restored;
    testing::StartUp(restored);
    restored.RestoreCopy(copy, "");
    EXPECT_TRUE(restored.Colors() == studio.Colors());
    // Pasted into a scene of other colours, the blocks keep theirs: teal joins it, the blue is found.
    studio.SelectAll();
    const std::optional<std::string> selection = studio.SelectionText();
    ASSERT_TRUE(selection);
    Studio into;
    testing::StartUp(into);
    const FaceColor blueFirst[] = {PresetFaces[2], 0x00FF00};
    into.SetColors(Palette({blueFirst, blueFirst + 2}));
    ASSERT_EQ(into.StartPaste(*selection), Studio::PasteStart::Started);
    into.HoverCell(-10, 0);
    into.SetLevel(1);
    const std::size_t steps = into.UndoHistory().UndoCount();
    ASSERT_TRUE(into.PlacePaste());
    EXPECT_EQ(into.UndoHistory().UndoCount(), steps + 1);  // the colour and the blocks in one step
    ASSERT_EQ(into.Colors().Size(), 3);
    EXPECT_EQ(into.Colors()[2], Teal);
    EXPECT_EQ(into.Cells().At(-10, 0, 1).ColorIndex, 2);
    EXPECT_EQ(into.Cells().At(-7, 0, 1).ColorIndex, 0);
    ASSERT_TRUE(into.Undo());
    EXPECT_EQ(into.Colors().Size(), 2);
}

}  // namespace
}  // namespace trevalo
