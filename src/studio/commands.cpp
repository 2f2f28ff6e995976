// Edits of the scene, each ending with a refresh of the view.
#include "scene/edit.h"
#include "studio/studio.h"

namespace trevalo {

Studio::Step::Step(Studio& studio) : studio_(studio)
{
    if (studio_.stepDepth_++ == 0) studio_.history_.Begin(*studio_.cells_);
}

Studio::Step::~Step()
{
    if (--studio_.stepDepth_ == 0) studio_.history_.End(*studio_.cells_);
}

bool Studio::Undo()
{
    if (stepDepth_ > 0 || !history_.Undo(*cells_)) return false;
    Refresh();
    return true;
}

bool Studio::Redo()
{
    if (stepDepth_ > 0 || !history_.Redo(*cells_)) return false;
    Refresh();
    return true;
}

void Studio::Place()
{
    Step step(*this);
    if (state_.HasHover()) {
        const std::uint64_t generation = cells_->Generation();
        changed_.clear();
        if (PlaceFootprint(*cells_, state_.HoverX, state_.HoverY, state_.CurrentZ, state_.PlaceKind,
                           state_.CurrentColor, &changed_))
            RedrawChanged(changed_, generation);
    }
    Refresh();
    // The click sounds whether or not anything was placed. (A second drawing of the scene into the back
    // buffer would follow here; it never reaches the screen and would double the cost of a click.)
    if (observer_) observer_->PlaySound("X1");
}

void Studio::Remove()
{
    if (!state_.HasHover()) return;
    Step step(*this);
    const std::uint64_t generation = cells_->Generation();
    changed_.clear();
    if (!RemoveBlockAt(*cells_, state_.HoverX, state_.HoverY, state_.CurrentZ, &changed_)) return;
    RedrawChanged(changed_, generation);
    Refresh();
    if (observer_) observer_->PlaySound("X2");
}

bool Studio::Shift(int dx, int dy, int dz)
{
    Step step(*this);
    if (!ShiftCells(*cells_, *scratch_, dx, dy, dz)) return false;
    Refresh();
    DrawScene();  // into the back buffer only; the screen already shows the refreshed view
    return true;
}

void Studio::Rotate()
{
    Step step(*this);
    if (!RotateCells(*cells_, *scratch_)) return;
    Refresh();
    DrawScene();
}

void Studio::Clear()
{
    Step step(*this);
    cells_->ClearWorkingRange();
    Refresh();
    // Drawn once more into the back buffer only; the screen already shows the refreshed view.
    DrawScene();
}

SceneReadResult Studio::Load(std::string_view text)
{
    Step step(*this);
    cells_->ClearWorkingRange();
    Refresh();
    using Clock = std::chrono::steady_clock;
    Clock::time_point shown = Clock::now();
    bool behind = false;  // lines stored since the view was last refreshed
    SceneReadResult result = ReadSceneText(text, *cells_, [&] {
        // The scene builds up on screen at the display's pace rather than one full redraw per line.
        behind = true;
        const Clock::time_point now = Clock::now();
        if (now - shown < LoadFrameInterval) return;
        Refresh();
        shown = Clock::now();
        behind = false;
    });
    if (!behind) return result;
    if (result.Valid || !result.BadLineStored) {
        Refresh();
        return result;
    }
    // The view shows the scene as of the last complete line; the fields the bad line stored before it
    // failed stay in the grid but are not shown.
    TBlockCell& cell = cells_->Mutable(result.BadX, result.BadY, result.BadZ);
    const TBlockCell partial = cell;
    cell = result.BadCellBefore;
    Refresh();
    cells_->Mutable(result.BadX, result.BadY, result.BadZ) = partial;
    return result;
}

}  // namespace trevalo
