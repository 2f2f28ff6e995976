// Selecting, copying and pasting parts of a scene through the editing session.
#include <gtest/gtest.h>

#include "files/scene_file.h"
#include "support/scene_checks.h"
#include "support/scenes.h"

namespace trevalo {
namespace {

// Keeps the names in the order they were played, so a test can compare the whole list: one
// expected entry means exactly one sound, with no second one for another block.
struct Sounds : StudioObserver {
    std::vector<std::string> played;
    void PlaySound(const std::string& name) override { played.push_back(name); }
};

// GoogleTest builds a new fixture for each test, so the scene, the undo history and the recorded
// sounds never carry over from one test to the next.
class Pieces : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::StartUp(studio);
        studio.SetObserver(&sounds);
    }
    // Goes through level, hover and placement as a user would, so each block it puts down is an
    // undo step of its own. The kind, the level and the hovered cell stay set afterwards, and
    // several tests rely on that for their next action.
    void PlaceAt(int x, int y, int z, int kind, int color = 0)
    {
        testing::State(studio).PlaceKind = kind;
        testing::State(studio).CurrentColor = color;
        studio.SetLevel(z);
        studio.HoverCell(x, y);
        studio.Place();
    }
    // The level is set before the press because the box reaches from that level upward. The list
    // needs at least one cell for the selection to start.
    void Drag(int level, std::initializer_list<FloorCell> hovered)
    {
        // The press is on the first cell; the drag passes the others.
        studio.SetLevel(level);
        bool pressed = false;
        for (const FloorCell& c : hovered) {
            studio.HoverCell(c.X, c.Y);
            // std::exchange hands back the old value, so the selection starts once, after the
            // first hover. Starting before that hover would press on whatever cell was hovered
            // earlier.
            if (!std::exchange(pressed, true)) studio.StartSelecting();
        }
        studio.StopSelecting();
    }
    Studio studio;
    Sounds sounds;
};

TEST_F(Pieces, ADragSpansTheCellsItHoversFromItsLevelUp)
{
    // The box spans the first real cell and the latest one, not all that were passed. From (2, 1)
    // to (-1, 4) gives x -1..2 and y 1..4, and (5, 5), hovered in between, leaves no trace. NoCell
    // neither starts the box nor shrinks it, even at the end.
    Drag(3, {{NoCell, NoCell}, {2, 1}, {5, 5}, {NoCell, NoCell}, {-1, 4}, {NoCell, NoCell}});
    ASSERT_TRUE(studio.Selection());
    EXPECT_EQ(*studio.Selection(), (SceneBox{-1, 2, 1, 4, 3, HighestLevel}));
    // A new drag starts empty, and one that hovers no cell selects nothing.
    Drag(1, {{NoCell, NoCell}});
    // The box of the drag before is gone as well; an empty drag does not fall back to it.
    EXPECT_FALSE(studio.Selection());
    Drag(1, {{7, 7}});
    EXPECT_EQ(*studio.Selection(), (SceneBox{7, 7, 7, 7, 1, HighestLevel}));
    // Esc in the middle of a drag ends it: the cells hovered after it select nothing.
    studio.StartSelecting();
    studio.HoverCell(1, 1);
    studio.ClearSelection();
    studio.HoverCell(3, 3);
    // Ending a drag that was already cancelled must not bring its box back.
    studio.StopSelecting();
    EXPECT_FALSE(studio.Selection());
}

TEST_F(Pieces, ADragReachesFromThePressedCell)
{
    PlaceAt(0, 0, 1, BlockKind::Cube);
    PlaceAt(2, 0, 1, BlockKind::Cube);
    // Pressed on one cube, then one move to the other: both are in the box.
    studio.HoverCell(0, 0);
    // With this flag set, the left press starts a selection instead of placing, and the pressed
    // cell is in the box before the mouse moves.
    studio.PressView(ViewButton::Left, {true});
    EXPECT_EQ(*studio.Selection(), (SceneBox{0, 0, 0, 0, 1, HighestLevel}));
    studio.HoverCell(2, 0);
    studio.ReleaseView(ViewButton::Left);
    EXPECT_EQ(*studio.Selection(), (SceneBox{0, 2, 0, 0, 1, HighestLevel}));
    const std::unique_ptr<CellGrid> copied = CellGrid::Create();
    // Reading the copied text into an empty grid shows which blocks the box took, whatever order
    // the text lists them in.
    ASSERT_TRUE(ReadSceneText(*studio.SelectionText(), *copied).Valid);
    EXPECT_EQ(testing::CountCells(*copied), 2);
    EXPECT_EQ(studio.UndoHistory().UndoCount(), 2u);  // the press placed nothing
}

TEST_F(Pieces, TheCopiedTextIsTheSaveOfASceneHoldingOnlyTheSelectedBlocks)
{
    PlaceAt(0, 0, 1, BlockKind::Cube, 2);
    PlaceAt(3, 3, 1, BlockKind::Cube, 4);
    EXPECT_FALSE(studio.SelectionText());  // nothing selected
    Drag(1, {{-1, -1}, {1, 1}});
    // A row holds the cell's x, y and level, its anchor's x, y and level, the anchor mark, the
    // kind and the colour. The cube of colour 4 at (3, 3) is outside -1..1 and leaves no row.
    EXPECT_EQ(*studio.SelectionText(), "# Trevalo version 1.0.1\r\n# Size=2\r\n0,0,1,0,0,1,1,1,2\r\n");
    Drag(2, {{-1, -1}, {1, 1}});  // the cube lies below the box
    EXPECT_FALSE(studio.SelectionText());
    EXPECT_FALSE(studio.DeleteSelection());
    studio.SelectAll();
    EXPECT_EQ(*studio.SelectionText(), studio.SceneText());
    // The outline is never part of a picture of the scene.
    const std::vector<std::uint8_t> selected = studio.Picture(PictureFormats().front());
    // Both images are made while the box is still selected and again once it is cleared. The
    // comparison is byte for byte, so even a single outlined pixel would show.
    const Studio::Exported exported = studio.Export(PictureFormats().front(), {true, false, 4, 2, {}});
    studio.ClearSelection();
    EXPECT_EQ(studio.Picture(PictureFormats().front()), selected);
    EXPECT_EQ(studio.Export(PictureFormats().front(), {true, false, 4, 2, {}}).Bytes, exported.Bytes);
}

TEST_F(Pieces, RemovingTheSelectionIsOneStepThatKeepsTheBox)
{
    PlaceAt(0, 0, 1, BlockKind::SlabCube);
    PlaceAt(0, 0, 2, BlockKind::FaceLeft);
    PlaceAt(5, 5, 1, BlockKind::Cube);
    const testing::Snapshot before = testing::Occupied(studio.Cells());
    const std::size_t steps = studio.UndoHistory().UndoCount();
    // The box is the single column over (0, 0), which touches one cell of the slab and one of the
    // Face Block. Both go whole: of 4 + 2 + 1 occupied cells only the distant cube's is left.
    Drag(1, {{0, 0}});
    sounds.played.clear();
    ASSERT_TRUE(studio.DeleteSelection());
    EXPECT_EQ(testing::Occupied(studio.Cells()).size(), 1u);
    EXPECT_EQ(studio.UndoHistory().UndoCount(), steps + 1);
    // Two blocks go, yet there is one sound, just as there is one undo step.
    EXPECT_EQ(sounds.played, std::vector<std::string>{"X2"});
    ASSERT_TRUE(studio.Undo());
    EXPECT_EQ(testing::Occupied(studio.Cells()), before);
    EXPECT_TRUE(studio.Selection());
}

// With the levels above hidden, what the selection copies, removes or recolours is what the view shows:
// nothing above the current level. Faint, they show, and count.
TEST_F(Pieces, TheSelectionActsOnWhatTheViewShows)
{
    for (const UpperLevels upper : {UpperLevels::Shown, UpperLevels::Faint, UpperLevels::Hidden}) {
        SCOPED_TRACE(int(upper));
        testing::Cells(studio).ClearWorkingRange();
        studio.SetUpperLevels(UpperLevels::Shown);
        PlaceAt(0, 0, 1, BlockKind::Cube, 2);
        PlaceAt(4, 4, 3, BlockKind::Cube, 2);
        studio.SetLevel(1);
        studio.SetUpperLevels(upper);
        const bool above = upper != UpperLevels::Hidden;
        studio.SelectAll();
        ASSERT_TRUE(studio.Selection());
        EXPECT_EQ(*studio.Selection(), (SceneBox{0, above ? 4 : 0, 0, above ? 4 : 0, 1, WorkMaxZ}));
        Drag(1, {{-1, -1}, {5, 5}});  // both cells, from level 1 up
        const std::string copied = *studio.SelectionText();
        EXPECT_NE(copied.find("\r\n0,0,1,"), std::string::npos);
        EXPECT_EQ(copied.find("\r\n4,4,3,") != std::string::npos, above);
        ASSERT_TRUE(studio.RecolorSelection(5));
        EXPECT_EQ(studio.Cells().At(0, 0, 1).ColorIndex, 5);
        EXPECT_EQ(studio.Cells().At(4, 4, 3).ColorIndex, above ? 5 : 2);
        ASSERT_TRUE(studio.DeleteSelection());
        EXPECT_EQ(studio.Cells().At(0, 0, 1).Kind, BlockKind::Empty);
        EXPECT_EQ(studio.Cells().At(4, 4, 3).Kind, above ? BlockKind::Empty : BlockKind::Cube);
        // At level 3 the hidden ones are shown again.
        studio.SetLevel(3);
        EXPECT_EQ(studio.DeleteSelection(), !above);
    }
}

TEST_F(Pieces, WhatLeavesNothingSelected)
{
    // keeps tells whether the box outlives the action. Edits of single blocks and a level change
    // keep it; whatever moves or replaces the whole scene drops it, and so does undoing or redoing
    // such a step.
    struct Case {
        const char* name;
        std::function<void(Studio&)> act;
        bool keeps;
    };
    // The undo and redo cases select again just before their last call. The shift, load or NEW has
    // already dropped the box, so without that the check would pass even if undo and redo left a
    // selection alone.
    const Case cases[] = {
        {"a placement", [](Studio& s) { s.HoverCell(-5, -5), s.Place(); }, true},
        {"a removal", [](Studio& s) { s.HoverCell(0, 0), s.Remove(); }, true},
        {"the undo of a placement", [](Studio& s) { s.HoverCell(-5, -5), s.Place(), s.Undo(); }, true},
        {"the level", [](Studio& s) { s.StepLevel(1); }, true},
        {"NEW", [](Studio& s) { s.Clear(); }, false},
        {"a load", [](Studio& s) { s.LoadText("0,0,1,0,0,1,1,1,0\r\n"); }, false},
        {"a shift", [](Studio& s) { s.Shift(1, 0, 0); }, false},
        {"a turn", [](Studio& s) { s.Rotate(); }, false},
        {"the undo of a shift", [](Studio& s) { s.Shift(1, 0, 0), s.SelectAll(), s.Undo(); }, false},
        {"the redo of NEW", [](Studio& s) { s.Clear(), s.Undo(), s.SelectAll(), s.Redo(); }, false},
        {"the undo of a load", [](Studio& s) { s.LoadText("1,1,1,1,1,1,1,1,0\r\n"), s.SelectAll(), s.Undo(); }, false},
    };
    for (const Case& c : cases) {
        studio.Clear();
        // Also puts the level back to 1 and the kind to a cube, which the placement cases use and
        // the level case changes.
        PlaceAt(0, 0, 1, BlockKind::Cube);
        studio.SelectAll();
        c.act(studio);
        EXPECT_EQ(studio.Selection().has_value(), c.keeps) << c.name;
    }
}

TEST_F(Pieces, APastePutsItsCornerOnTheHoveredCellAtTheCurrentLevel)
{
    // Two blocks whose cells reach from (10, 9, 3) to (12, 10, 4).
    const auto source = CellGrid::Create();
    // The slab is anchored at its highest y and covers x 10..11, y 9..10. The lowest corner of the
    // piece, (10, 9, 3), is therefore not an anchor, which tells placing by corner from placing by
    // anchor.
    PlaceFootprint(*source, 10, 10, 3, BlockKind::SlabCube, 1);
    PlaceFootprint(*source, 12, 10, 4, BlockKind::Cube, 5);
    ASSERT_EQ(studio.StartPaste(WriteSceneText(*source)), Studio::PasteStart::Started);
    EXPECT_TRUE(studio.Pasting());
    EXPECT_FALSE(studio.Unsaved());
    const std::size_t steps = studio.UndoHistory().UndoCount();
    // Level and cell are chosen after the paste has started; the position counts only when it is
    // put down.
    studio.SetLevel(2);
    studio.HoverCell(-5, -5);
    sounds.played.clear();
    ASSERT_TRUE(studio.PlacePaste());
    EXPECT_EQ(sounds.played, std::vector<std::string>{"X1"});
    EXPECT_FALSE(studio.Pasting());
    EXPECT_EQ(studio.UndoHistory().UndoCount(), steps + 1);
    // The offset is (-5, -5, 2) - (10, 9, 3): the slab's anchor (10, 10, 3) lands on (-5, -4, 2).
    const TBlockCell anchor = studio.Cells().At(-5, -4, 2);
    EXPECT_EQ(anchor, (TBlockCell{-5, -4, 2, true, BlockKind::SlabCube, 1}));
    // The offset is (-15, -14, -1), so the cube goes from (12, 10, 4) to (-3, -4, 3) and stays one
    // level above the slab.
    EXPECT_EQ(studio.Cells().At(-3, -4, 3), (TBlockCell{-3, -4, 3, true, BlockKind::Cube, 5}));
    EXPECT_EQ(testing::Occupied(studio.Cells()).size(), 5u);
    EXPECT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt);
    ASSERT_TRUE(studio.Undo());
    EXPECT_TRUE(testing::Occupied(studio.Cells()).empty());
}

TEST_F(Pieces, ARefusedPasteChangesNothingSoundsAndGoesOn)
{
    PlaceAt(0, 0, 1, BlockKind::Cube);
    // A slab written by hand: four cells over x 5..6, y 4..5, all naming the anchor (5, 5).
    ASSERT_EQ(studio.StartPaste("5,5,1,5,5,1,1,2,0\r\n5,4,1,5,5,1,0,2,0\r\n6,5,1,5,5,1,0,2,0\r\n6,4,1,5,5,1,0,2,0"),
              Studio::PasteStart::Started);
    const testing::Snapshot before = testing::Occupied(studio.Cells());
    // The slab's corner cell is (5, 4): over (0, 0) one of its cells, (0, 1), is free, (0, 0) is not.
    for (const FloorCell at :
         {FloorCell{0, 0}, FloorCell{-1, -1}, FloorCell{WorkMaxXY, 0}, FloorCell{NoCell, NoCell}}) {
        // Over (-1, -1) the slab's far cell meets the cube at (0, 0); at WorkMaxXY its second
        // column would lie past the edge; NoCell gives it no place at all.
        studio.HoverCell(at.X, at.Y);
        sounds.played.clear();
        EXPECT_FALSE(studio.PlacePaste()) << at.X;
        // A refusal plays the same sound as a placement, so only the return value and the cells
        // tell them apart.
        EXPECT_EQ(sounds.played, std::vector<std::string>{"X1"});
        EXPECT_EQ(testing::Occupied(studio.Cells()), before) << at.X;
        EXPECT_TRUE(studio.Pasting());
    }
    studio.EndPaste();
    EXPECT_FALSE(studio.Pasting());
}

TEST_F(Pieces, ATurnedPasteIsTheBlockTheSceneTurnWouldMake)
{
    // A kind 21 block at anchor (0, 0), turned alone, keeps its footprint (0..1, -1..0) with kinds 22 in
    // column 0 and 2 in column 1, and its anchor becomes the cell (1, -1).
    const auto source = CellGrid::Create();
    PlaceFootprint(*source, 0, 0, 1, BlockKind::RampRight, 3);
    studio.StartPaste(WriteSceneText(*source));
    studio.TurnPaste();
    studio.HoverCell(0, -1);  // the footprint's corner: nothing moves
    ASSERT_TRUE(studio.PlacePaste());
    // Before the turn the slab cubes are in column 0 and the ramp pieces in column 1; the turn
    // exchanges the columns and makes the ramp the opposite kind.
    for (const int y : {-1, 0}) {
        EXPECT_EQ(studio.Cells().At(0, y, 1).Kind, BlockKind::RampLeft);
        EXPECT_EQ(studio.Cells().At(1, y, 1).Kind, BlockKind::SlabCube);
    }
    EXPECT_TRUE(studio.Cells().At(1, -1, 1).IsAnchor);
    EXPECT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt);
}

// Text cut at a line's end, or edited by hand, may hold part of a block: only whole blocks are put down.
TEST_F(Pieces, APasteKeepsOnlyWholeBlocks)
{
    const auto source = CellGrid::Create();
    PlaceFootprint(*source, 10, 10, 1, BlockKind::SlabCube, 1);
    PlaceFootprint(*source, 14, 10, 1, BlockKind::FaceLeft, 2);
    PlaceFootprint(*source, 17, 10, 1, BlockKind::Cube, 5);
    const std::string whole = WriteSceneText(*source);
    struct Case {
        const char* what;
        std::string text;
        std::size_t cells;  // what the paste puts down; 0 when it starts nothing
    };
    // The + 2 steps over the line break, so the text ends with a complete row. What is missing is
    // three of the slab's cells, not part of a line.
    const std::size_t cutAt = whole.find("\r\n", whole.find("10,9,1")) + 2;  // after the slab's first cell
    for (const Case& c : {
             // Four slab cells, two of the Face Block and one cube make 7.
             Case{"all whole", whole, 7},
             Case{"a slab cut short", whole.substr(0, cutAt), 0},
             Case{"a cube without its anchor mark", "0,0,1,0,0,1,0,1,2\r\n", 0},
             Case{"half a Face Block beside a whole cube", "0,0,1,0,0,1,1,30,2\r\n3,0,1,3,0,1,1,1,4\r\n", 1},
             Case{"a slab of two colours",
                  "5,5,1,5,5,1,1,2,0\r\n5,4,1,5,5,1,0,2,0\r\n6,5,1,5,5,1,0,2,3\r\n6,4,1,5,5,1,0,2,0", 0},
             Case{"a cube whose anchor is not at its triple", "0,0,1,1,0,1,1,1,2\r\n", 0},
         }) {
        studio.Clear();
        const Studio::PasteStart started = studio.StartPaste(c.text);
        if (c.cells == 0) {
            // These texts still read as scenes, so the answer is NoCells, not NoScene: nothing is
            // left once the incomplete blocks are dropped.
            EXPECT_EQ(started, Studio::PasteStart::NoCells) << c.what;
            continue;
        }
        ASSERT_EQ(started, Studio::PasteStart::Started) << c.what;
        studio.HoverCell(0, 0);
        ASSERT_TRUE(studio.PlacePaste()) << c.what;
        EXPECT_EQ(testing::Occupied(studio.Cells()).size(), c.cells) << c.what;
        EXPECT_EQ(testing::BrokenBlock(studio.Cells()), std::nullopt) << c.what;
    }
}

TEST_F(Pieces, TextThatIsNoSceneOrHoldsNoBlockStartsNothing)
{
    ASSERT_EQ(studio.StartPaste("0,0,1,0,0,1,1,1,2"), Studio::PasteStart::Started);
    EXPECT_EQ(studio.StartPaste("Hello, world"), Studio::PasteStart::NoScene);
    EXPECT_TRUE(studio.Pasting());  // the paste under way goes on
    EXPECT_EQ(studio.StartPaste("# Trevalo version 1.0.1\r\n# Size=1\r\n"), Studio::PasteStart::NoCells);
    // This row is well formed, but its kind is 0, so it holds no block.
    EXPECT_EQ(studio.StartPaste("0,0,1,0,0,1,1,0,2\r\n"), Studio::PasteStart::NoCells);
    EXPECT_TRUE(studio.Pasting());
    // NEW and a load end it without a change.
    studio.Clear();
    EXPECT_FALSE(studio.Pasting());
    studio.StartPaste("0,0,1,0,0,1,1,1,2");
    // A new paste is started first because Clear has already ended the earlier one; otherwise the
    // load would have nothing to end.
    studio.LoadText("");
    EXPECT_FALSE(studio.Pasting());
    EXPECT_TRUE(testing::Occupied(studio.Cells()).empty());
}

}  // namespace
}  // namespace trevalo
