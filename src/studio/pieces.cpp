// The session's parts of a scene: selecting a box of blocks, their text for the clipboard, removing them,
// and pasting a scene text as a ghost that follows the pointer until it is placed. Their state is the
// modes part's; these verbs change the scene and the view around it.
#include "files/scene_file.h"
#include "studio/studio.h"

namespace trevalo {

void Studio::StartSelecting()
{
    const std::optional<FloorCell> pressed =
        state_.HasHover() ? std::optional<FloorCell>(FloorCell{state_.HoverX, state_.HoverY}) : std::nullopt;
    if (!modes_.StartSelecting(pressed, state_.CurrentZ)) return;
    UpdateOutline();
    Refresh();
}

void Studio::SelectAll()
{
    // The box around the blocks, so that the outline shows where they are; with none, nothing.
    modes_.Select(BoxOfBlocks(*cells_, HighestShown()));
    UpdateOutline();
    Refresh();
}

void Studio::ClearSelection()
{
    const bool shown = Selection().has_value();
    DropSelection();
    if (shown) Refresh();
}

void Studio::DropSelection()
{
    if (modes_.DropSelection()) UpdateOutline();
}

void Studio::UpdateOutline()
{
    modes_.MakeOutline(pictures_, state_.CurrentZ, view_.Origin());
    view_.MarksChanged(mirror_, state_.CurrentZ);
}

int Studio::HighestShown() const { return Upper() == UpperLevels::Hidden ? state_.CurrentZ : WorkMaxZ; }

std::vector<std::uint32_t> Studio::SelectedCells() const
{
    if (!Selection()) return {};
    SceneBox shown = *Selection();
    shown.MaxZ = std::min(shown.MaxZ, HighestShown());
    return CellsOfBlocksIn(*cells_, shown);
}

std::optional<std::string> Studio::SelectionText() const
{
    const std::vector<std::uint32_t> cells = SelectedCells();
    if (cells.empty()) return std::nullopt;
    return WriteSceneText(*cells_, cells);
}

bool Studio::DeleteSelection()
{
    const std::vector<std::uint32_t> cells = SelectedCells();
    if (cells.empty()) return false;
    {
        Edit edit(*this);
        ClearCells(*cells_, cells, edit.Changed());  // an emptied cell names no triple that could lie far away
    }
    if (observer_) observer_->PlaySound("X2");
    return true;
}

Studio::PasteStart Studio::StartPaste(std::string_view text)
{
    const PasteStart started = modes_.StartPaste(text, pictures_, Colors());
    if (started == PasteStart::Started) Refresh();
    return started;
}

void Studio::TurnPaste()
{
    if (modes_.TurnPaste(pictures_, Colors())) Refresh();
}

bool Studio::PlacePaste()
{
    if (!Pasting()) return false;
    bool placed = false;
    {
        Edit edit(*this);
        if (state_.HasHover()) {
            const PieceCorner to = modes_.PasteOffset(state_.HoverX, state_.HoverY, state_.CurrentZ);
            // The pasted colours the scene lacks join it in the same step.
            Piece piece = modes_.Pasted();
            const Palette colors = TakeColors(piece, modes_.PastedColors(), Colors());
            for (const PieceCell& c : piece) outsideColors_ = outsideColors_ || !colors.Has(c.Cell.ColorIndex);
            placed = PutPiece(*cells_, piece, to.X, to.Y, to.Z, edit.Changed(), edit.GroupsNear());
            if (placed) {
                cells_->SetColors(colors);
                modes_.DropPaste();
            }
        }
    }
    // As a placing click does, whether or not the blocks went down.
    if (observer_) observer_->PlaySound("X1");
    return placed;
}

void Studio::EndPaste()
{
    if (modes_.DropPaste()) Refresh();
}

}  // namespace trevalo
