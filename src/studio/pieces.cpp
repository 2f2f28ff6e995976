// The session's parts of a scene: selecting a box of blocks, their text for the clipboard, removing them,
// and pasting a scene text as a ghost that follows the pointer until it is placed.
#include "files/scene_file.h"
#include "studio/studio.h"

namespace trevalo {

void Studio::StartSelecting()
{
    ClearSelection();
    selecting_ = true;
    selectFrom_.reset();
    selectLevel_ = state_.CurrentZ;
}

void Studio::SelectAll()
{
    // The box around the blocks, so that the outline shows where they are; with none, nothing.
    selection_ = BoxOfBlocks(*cells_);
    UpdateOutline();
    Refresh();
}

void Studio::ClearSelection()
{
    const bool shown = selection_.has_value();
    DropSelection();
    if (shown) Refresh();
}

void Studio::DropSelection()
{
    selecting_ = false;  // a drag under way selects nothing more
    if (!selection_) return;
    selection_.reset();
    UpdateOutline();
}

void Studio::UpdateOutline()
{
    outlineLevel_ = state_.CurrentZ;
    if (selection_ && selection_->MinZ <= outlineLevel_ && outlineLevel_ <= selection_->MaxZ)
        outline_.Make(pictures_, selection_->MinX, selection_->MaxX, selection_->MinY, selection_->MaxY, outlineLevel_);
    else outline_.Clear();
    view_.OutlineChanged();
}

std::optional<std::string> Studio::SelectionText() const
{
    if (!selection_) return std::nullopt;
    const std::vector<std::uint32_t> cells = CellsOfBlocksIn(*cells_, *selection_);
    if (cells.empty()) return std::nullopt;
    return WriteSceneText(*cells_, cells);
}

bool Studio::DeleteSelection()
{
    if (!selection_) return false;
    const std::vector<std::uint32_t> cells = CellsOfBlocksIn(*cells_, *selection_);
    if (cells.empty()) return false;
    Step step(*this);
    const std::uint64_t generation = cells_->Generation();
    changed_.clear();
    ClearCells(*cells_, cells, &changed_);  // an emptied cell names no triple that could lie far away
    view_.CellsChanged(*cells_, changed_, generation);
    Refresh();
    if (observer_) observer_->PlaySound("X2");
    return true;
}

CellGrid& Studio::PieceScratch()
{
    if (!pieceScratch_) pieceScratch_ = CellGrid::Create();
    return *pieceScratch_;
}

Studio::PasteStart Studio::StartPaste(std::string_view text)
{
    std::optional<Piece> piece = ReadPieceText(text, PieceScratch());
    if (!piece) return PasteStart::NoScene;
    if (piece->empty()) return PasteStart::NoCells;
    paste_ = std::move(*piece);
    pasteCorner_ = CornerOf(*paste_);
    pasteGhost_.Make(pictures_, *paste_, PieceScratch());
    Refresh();
    return PasteStart::Started;
}

void Studio::TurnPaste()
{
    if (!paste_) return;
    TurnPiece(*paste_);  // its corner stays where it was
    pasteGhost_.Make(pictures_, *paste_, PieceScratch());
    Refresh();
}

bool Studio::PlacePaste()
{
    if (!paste_) return false;
    bool placed = false;
    if (state_.HasHover()) {
        Step step(*this);
        const std::uint64_t generation = cells_->Generation();
        const bool near = GroupsNear();
        changed_.clear();
        placed = PutPiece(*cells_, *paste_, state_.HoverX - pasteCorner_.X, state_.HoverY - pasteCorner_.Y,
                          state_.CurrentZ - pasteCorner_.Z, &changed_, near);
        if (placed) {
            NoteGroups(near && ChangedGroupsNear());
            view_.CellsChanged(*cells_, changed_, generation);
            DropPaste();
        }
    }
    Refresh();
    // As a placing click does, whether or not the blocks went down.
    if (observer_) observer_->PlaySound("X1");
    return placed;
}

void Studio::EndPaste()
{
    if (!paste_) return;
    DropPaste();
    Refresh();
}

void Studio::DropPaste()
{
    paste_.reset();
    pasteGhost_.Clear();
}

}  // namespace trevalo
