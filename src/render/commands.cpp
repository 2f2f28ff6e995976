// Edits of the scene from the view, the keys and the menu, each ending with a refresh of the view.
#include "render/studio.h"
#include "scene/edit.h"

namespace trevalo {

void Studio::PlaceBlock()
{
    if (State.HasHover())
        PlaceFootprint(Cells, State.HoverX, State.HoverY, State.CurrentZ, State.PlaceKind, State.CurrentColor);
    RefreshView(State.HoverX, State.HoverY);
    // The click sounds whether or not anything was placed. (A second drawing of the scene into the back
    // buffer would follow here; it never reaches the screen and would double the cost of a click.)
    if (PlaySound) PlaySound("X1");
}

void Studio::RemoveBlock()
{
    if (!State.HasHover()) return;
    if (!RemoveBlockAt(Cells, State.HoverX, State.HoverY, State.CurrentZ)) return;
    RefreshView(State.HoverX, State.HoverY);
    if (PlaySound) PlaySound("X2");
}

void Studio::ShiftScene(int dx, int dy, int dz)
{
    if (!ShiftCells(Cells, CellsCopy, dx, dy, dz)) return;
    RefreshView(State.HoverX, State.HoverY);
    DrawScene();  // into the back buffer only; the screen already shows the refreshed view
}

void Studio::RotateScene()
{
    if (!RotateCells(Cells, CellsCopy)) return;
    RefreshView(State.HoverX, State.HoverY);
    DrawScene();
}

SceneReadResult Studio::LoadSceneText(std::string_view text)
{
    Cells.ClearWorkingRange();
    RefreshView(State.HoverX, State.HoverY);
    using Clock = std::chrono::steady_clock;
    Clock::time_point shown = Clock::now();
    bool behind = false;  // lines stored since the view was last refreshed
    SceneReadResult result = ReadSceneText(text, Cells, [&] {
        // The scene builds up on screen at the display's pace rather than one full redraw per line.
        behind = true;
        const Clock::time_point now = Clock::now();
        if (now - shown < LoadFrameInterval) return;
        RefreshView(State.HoverX, State.HoverY);
        shown = Clock::now();
        behind = false;
    });
    if (!behind) return result;
    if (result.Valid || !result.BadLineStored) {
        RefreshView(State.HoverX, State.HoverY);
        return result;
    }
    // The view shows the scene as of the last complete line; the fields the bad line stored before it
    // failed stay in the grid but are not shown.
    TBlockCell& cell = Cells.Mutable(result.BadX, result.BadY, result.BadZ);
    const TBlockCell partial = cell;
    cell = result.BadCellBefore;
    RefreshView(State.HoverX, State.HoverY);
    Cells.Mutable(result.BadX, result.BadY, result.BadZ) = partial;
    return result;
}

}  // namespace trevalo
