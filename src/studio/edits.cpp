// The session's edits of the scene and their history: undo steps, placing, removing, moving and turning,
// NEW and loading. An edit of cells opens an Edit, which makes it one undo step, tells the view cache
// which cells it wrote and refreshes the view when it closes; the verb itself only edits and sounds.
#include <algorithm>
#include <utility>

#include "scene/edit.h"
#include "studio/studio.h"

namespace trevalo {

Studio::Step::Step(Studio& studio) : studio_(studio)
{
    if (studio_.stepDepth_++ == 0) studio_.history_.Begin(*studio_.cells_);
}

Studio::Step::~Step()
{
    if (--studio_.stepDepth_ == 0) studio_.history_.End(*studio_.cells_, std::exchange(studio_.wholeStep_, false));
}

Studio::Edit::Edit(Studio& studio, bool ownStep) : studio_(studio)
{
    if (ownStep) step_.emplace(studio);
    generation_ = studio_.cells_->Generation();
    near_ = studio_.GroupsNear();
    studio_.changed_.clear();
}

Studio::Edit::~Edit()
{
    if (cancelled_) return;
    studio_.NoteGroups(near_ && studio_.ChangedGroupsNear());
    studio_.view_.CellsChanged(*studio_.cells_, studio_.changed_, generation_, complete_);
    studio_.Refresh();
}

bool Studio::Undo() { return UndoOrRedo(&History::Undo); }

bool Studio::Redo() { return UndoOrRedo(&History::Redo); }

bool Studio::UndoOrRedo(bool (History::*apply)(CellGrid&, CellGrid&, std::vector<ChangedCell>*))
{
    if (stepDepth_ > 0) return false;
    // A move of the whole scene names no cells; it keeps every triple beside its cells, and the view is
    // redrawn whole.
    Edit edit(*this, false);
    if (!(history_.*apply)(*cells_, *scratch_, edit.Changed())) {
        edit.Cancel();
        return false;
    }
    if (history_.LastWasWholeScene()) DropSelection();
    return true;
}

void Studio::AskUndo()
{
    if (BoxDragging() != BoxDrag::None) CancelBoxDrag();
    else if (Pasting()) EndPaste();
    else Undo();
}

void Studio::AskRedo()
{
    if (BoxDragging() != BoxDrag::None) CancelBoxDrag();
    else if (Pasting()) EndPaste();
    else Redo();
}

bool Studio::ChangedGroupsNear() const
{
    return std::all_of(changed_.begin(), changed_.end(),
                       [&](const ChangedCell& c) { return GroupNear(c.X, c.Y, c.Z, cells_->At(c.X, c.Y, c.Z)); });
}

bool Studio::GroupsNear()
{
    // Anything written around the verbs (a test setting cells) makes the grid be looked at again.
    if (groupsNearGeneration_ != cells_->Generation()) NoteGroups(AllGroupsNear(*cells_));
    return groupsNear_;
}

void Studio::NoteGroups(bool near)
{
    groupsNear_ = near;
    groupsNearGeneration_ = cells_->Generation();
}

void Studio::PlaceMirrored(const Placement& block, int color, std::vector<ChangedCell>* changed)
{
    const int z = state_.CurrentZ;
    // A block reaching past the floor's edge is not placed, nor is an image of it: a save keeps only the
    // working range, and would keep part of the block. Each image goes where a click on its anchor would
    // place it, whatever became of the block and the other images.
    const auto put = [&](const Placement& p) {
        if (FootprintInWorkingRange(p.X, p.Y, z, p.Kind)) PlaceFootprint(*cells_, p.X, p.Y, z, p.Kind, color, changed);
    };
    put(block);
    if (!mirror_.On()) return;
    for (const Placement& image : MirrorImages(mirror_, block)) put(image);
}

void Studio::Place()
{
    {
        Edit edit(*this);
        if (state_.HasHover())
            PlaceMirrored({state_.HoverX, state_.HoverY, state_.PlaceKind}, state_.CurrentColor, edit.Changed());
    }
    // The click sounds whether or not anything was placed.
    if (observer_) observer_->PlaySound("X1");
}

void Studio::Remove()
{
    if (!state_.HasHover()) return;
    bool removed = false;
    {
        Edit edit(*this);
        const int z = state_.CurrentZ;
        std::vector<FloorCell> at{{state_.HoverX, state_.HoverY}};
        if (mirror_.On())
            for (const FloorCell& c : MirrorCells(mirror_, state_.HoverX, state_.HoverY)) at.push_back(c);
        for (const FloorCell& c : at)
            if (CellGrid::InWorkingRange(c.X, c.Y, z) && BlockKind::IsBlock(cells_->At(c.X, c.Y, z).Kind))
                removed |= RemoveBlockAt(*cells_, c.X, c.Y, z, edit.Changed(), edit.GroupsNear());
        if (!removed) edit.Cancel();
    }
    if (removed && observer_) observer_->PlaySound("X2");
}

void Studio::SwitchMirror(bool acrossY)
{
    if (!state_.HasHover()) return;
    Mirror next = mirror_;
    std::optional<MirrorAxis>& axis = acrossY ? next.Y : next.X;
    axis = SwitchedAxis(axis, acrossY ? state_.HoverY : state_.HoverX);
    SetMirror(next);
}

void Studio::SetMirror(const Mirror& mirror)
{
    if (mirror_ == mirror) return;
    mirror_ = mirror;
    UpdateOutline();  // the axes are drawn with the outline
    Refresh();
}

void Studio::PressView(ViewButton button, PressModifiers modifiers)
{
    if (BoxDragging() != BoxDrag::None) CancelBoxDrag();
    else if (Pasting()) {
        if (button == ViewButton::Left) PlacePaste();
        else EndPaste();
    } else if (modifiers.Ctrl) StartBoxDrag(button == ViewButton::Left ? BoxDrag::Fill : BoxDrag::Clear);
    else if (button != ViewButton::Left) Remove();
    else if (modifiers.Shift) StartSelecting();
    else Place();
}

void Studio::ReleaseView(ViewButton button)
{
    const BoxDrag drag = BoxDragging();
    if ((drag == BoxDrag::Fill && button == ViewButton::Left) || (drag == BoxDrag::Clear && button != ViewButton::Left))
        FinishBoxDrag();
    // The view already shows the refreshed picture, the selection's outline too; a release changes
    // nothing on screen.
    if (button == ViewButton::Left) StopSelecting();
}

void Studio::NoteHeld(bool left, bool other)
{
    // A fill's drag is the left button's, a clear's any other's.
    const BoxDrag drag = BoxDragging();
    if (drag != BoxDrag::None && !(drag == BoxDrag::Fill ? left : other)) CancelBoxDrag();
    if (!left) StopSelecting();
}

void Studio::Escape()
{
    if (BoxDragging() != BoxDrag::None) CancelBoxDrag();
    else if (Pasting()) EndPaste();
    else ClearSelection();
}

void Studio::StartBoxDrag(BoxDrag what)
{
    const std::optional<FloorCell> pressed =
        state_.HasHover() ? std::optional<FloorCell>(FloorCell{state_.HoverX, state_.HoverY}) : std::nullopt;
    if (!modes_.StartBoxDrag(what, pressed, state_.CurrentZ)) return;
    UpdateOutline();
    Refresh();
}

void Studio::CancelBoxDrag()
{
    if (!modes_.EndBoxDrag()) return;
    UpdateOutline();
    Refresh();
}

void Studio::FinishBoxDrag()
{
    const BoxDrag drag = BoxDragging();
    const std::optional<SceneBox> box = modes_.DraggedBox();
    const std::optional<FloorCell> from = modes_.DragStart();
    modes_.EndBoxDrag();
    UpdateOutline();
    // A drag that passed no cell does nothing; one that changes nothing only takes its outline away.
    if (!box) Refresh();
    else if (drag == BoxDrag::Fill) FillBox(*box, *from);
    else if (!ClearBox(*box)) Refresh();
}

void Studio::FillBox(const SceneBox& box, FloorCell pressed)
{
    {
        Edit edit(*this);
        const int kind = state_.PlaceKind, color = state_.CurrentColor;
        const auto put = [&](int x, int y) { PlaceMirrored({x, y, kind}, color, edit.Changed()); };
        const FootprintExtent e = ExtentOf(kind);
        const int wide = std::max(e.Wide, 1), deep = std::max(e.Deep, 1);
        // With the mirror on, the part on the drag's side of its axes is filled, and the images make the
        // rest: a block across an axis is left out, so that the whole is symmetric.
        const SceneBox part = StartSide(mirror_, box, pressed);
        if (part.MaxX - part.MinX + 1 < wide || part.MaxY - part.MinY + 1 < deep) {
            if (!AcrossAnAxis(mirror_, {pressed.X, pressed.Y, kind})) put(pressed.X, pressed.Y);
        } else
            for (int y = part.MaxY; y - (deep - 1) >= part.MinY; y -= deep)
                for (int x = part.MinX; x + (wide - 1) <= part.MaxX; x += wide)
                    if (!AcrossAnAxis(mirror_, {x, y, kind})) put(x, y);
    }
    // The fill sounds once, as a click does, whether or not anything was placed.
    if (observer_) observer_->PlaySound("X1");
}

bool Studio::ClearBox(const SceneBox& box)
{
    bool removed = false;
    {
        Edit edit(*this);
        const int z = state_.CurrentZ;
        const auto clear = [&](int x, int y) {
            if (CellGrid::InWorkingRange(x, y, z) && BlockKind::IsBlock(cells_->At(x, y, z).Kind))
                removed |= RemoveBlockAt(*cells_, x, y, z, edit.Changed(), edit.GroupsNear());
        };
        // The rectangle, then its images.
        for (int x = std::max(box.MinX, WorkMinXY); x <= std::min(box.MaxX, WorkMaxXY); ++x)
            for (int y = std::max(box.MinY, WorkMinXY); y <= std::min(box.MaxY, WorkMaxXY); ++y) clear(x, y);
        if (mirror_.On())
            for (int x = std::max(box.MinX, WorkMinXY); x <= std::min(box.MaxX, WorkMaxXY); ++x)
                for (int y = std::max(box.MinY, WorkMinXY); y <= std::min(box.MaxY, WorkMaxXY); ++y)
                    for (const FloorCell& c : MirrorCells(mirror_, x, y)) clear(c.X, c.Y);
        if (!removed) edit.Cancel();
    }
    if (removed && observer_) observer_->PlaySound("X2");
    return removed;
}

bool Studio::RecolorSelection(int color)
{
    // The colour first, so that the view drawn after the change shows the ghost in it too.
    ChooseColor(color);
    if (!Selection() || !Colors().Has(color)) return false;
    const std::vector<std::uint32_t> cells = SelectedCells();
    bool recolored = false;
    Edit edit(*this);
    for (const std::uint32_t index : cells) {
        TBlockCell& cell = cells_->MutableAt(index);
        if (cell.ColorIndex == color) continue;
        ChangedCell changed{0, 0, 0, cell};
        CellGrid::PositionOf(index, changed.X, changed.Y, changed.Z);
        edit.Changed()->push_back(changed);
        cell.ColorIndex = color;
        recolored = true;
    }
    if (!recolored) edit.Cancel();
    return recolored;
}

// A move of the whole scene goes into the history as the move itself, not as every cell it wrote: its
// opposite takes it back exactly. Inside a larger step its cells are noted like any others.
bool Studio::Shift(int dx, int dy, int dz)
{
    const bool near = GroupsNear();
    if (!ShiftCells(*cells_, *scratch_, dx, dy, dz)) return false;
    if (stepDepth_ == 0) history_.PushMove({dx, dy, dz, false});
    NoteGroups(near);  // every block moves with its triple
    DropSelection();
    Refresh();
    return true;
}

void Studio::Rotate()
{
    const bool near = GroupsNear();
    if (!RotateCells(*cells_, *scratch_)) return;
    // A scene that looks the same turned (a lone cube) has not changed.
    if (stepDepth_ == 0 && !SameBlocks(*cells_, *scratch_)) history_.PushMove({0, 0, 0, true});
    NoteGroups(near);  // a turned block's triple lies at its other corner, still beside every cell
    DropSelection();
    Refresh();
}

void Studio::Clear()
{
    Step step(*this);
    wholeStep_ = true;
    DropSelection();
    modes_.DropPaste();
    if (modes_.EndBoxDrag()) UpdateOutline();
    cells_->ClearWorkingRange();
    NoteGroups(true);
    Refresh();
}

SceneReadResult Studio::Load(std::string_view text)
{
    Step step(*this);
    wholeStep_ = true;
    DropSelection();
    modes_.DropPaste();
    if (modes_.EndBoxDrag()) UpdateOutline();
    cells_->ClearWorkingRange();
    // Whoever watches sees the scene build up from the emptied floor; with nobody watching (the
    // renderer) only the end is drawn.
    const bool watched = observer_ != nullptr;
    if (watched) Refresh();
    using Clock = std::chrono::steady_clock;
    Clock::time_point shown = Clock::now();
    bool behind = !watched;  // lines stored since the view was last refreshed
    int sinceClock = 0;      // lines since the clock was last read
    bool near = true;        // whether every stored cell names a triple beside it (a file may name any)
    SceneReadResult result = ReadSceneText(text, *cells_, [&](int x, int y, int z) {
        near = near && GroupNear(x, y, z, cells_->At(x, y, z));
        // The scene builds up on screen at the display's pace rather than one full redraw per line.
        behind = true;
        if (!watched || (LoadFrameInterval.count() > 0 && ++sinceClock < LinesPerClockReading)) return;
        sinceClock = 0;
        const Clock::time_point now = Clock::now();
        if (now - shown < LoadFrameInterval) return;
        Refresh();
        shown = Clock::now();
        behind = false;
    });
    if (result.BadLineStored)
        near =
            near && GroupNear(result.BadX, result.BadY, result.BadZ, cells_->At(result.BadX, result.BadY, result.BadZ));
    NoteGroups(near);
    // A bad line may have stored a colour number before it failed, which no count above saw.
    outsideColors_ = outsideColors_ || result.OutsideColors || result.BadLineStored;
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
    NoteGroups(near);  // the same cells as looked at above
    return result;
}

SceneReadResult Studio::LoadText(std::string_view text, const std::function<void()>& showInvalid)
{
    Step step(*this);
    const SceneReadResult result = Load(text);
    if (result.Valid) return result;
    if (showInvalid) showInvalid();
    Clear();
    return result;
}

void Studio::RestoreCopy(std::string_view text, std::string file)
{
    LoadText(text);  // one step, which undo takes back
    const std::unique_ptr<CellGrid> saved = CellGrid::Create();
    const std::optional<FileStamp> stamp = file.empty() ? std::nullopt : StampOf(file);
    if (!file.empty()) ReadSceneFileBlocks(file, *saved);
    saved_.Mark(*cells_, *saved, std::move(file), true, stamp);
    // The copy named the file, and nobody chose it in this run: a copy planted by someone else could
    // name any file of the user's.
    saved_.AskBeforeWriting();
}

}  // namespace trevalo
