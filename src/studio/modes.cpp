// The selecting drag, the selection and the paste: their state, and the pictures the view shows of them.
#include "studio/modes.h"

#include <algorithm>

#include "files/scene_file.h"

namespace trevalo {

bool EditModes::StartSelecting(std::optional<FloorCell> pressed, int level)
{
    const bool dropped = DropSelection();
    selecting_ = true;
    selectFrom_.reset();
    selectLevel_ = level;
    // The press is the first cell the drag passes: a press and one move to another cell span both.
    const bool started = pressed && Hover(pressed->X, pressed->Y);
    return dropped || started;
}

bool EditModes::StartBoxDrag(BoxDrag what, std::optional<FloorCell> pressed, int level)
{
    const bool shown = EndBoxDrag() || selection_;
    dragging_ = what;
    dragLevel_ = level;
    if (pressed) DragOver(pressed->X, pressed->Y);
    return shown || pressed;
}

bool EditModes::DragOver(int x, int y)
{
    if (!dragFrom_) dragFrom_ = FloorCell{x, y};
    if (dragTo_ && dragTo_->X == x && dragTo_->Y == y) return false;
    dragTo_ = FloorCell{x, y};
    return true;  // the caller makes the outline anew
}

std::optional<SceneBox> EditModes::DraggedBox() const
{
    if (!dragFrom_ || !dragTo_) return std::nullopt;
    return SceneBox{std::min(dragFrom_->X, dragTo_->X),
                    std::max(dragFrom_->X, dragTo_->X),
                    std::min(dragFrom_->Y, dragTo_->Y),
                    std::max(dragFrom_->Y, dragTo_->Y),
                    dragLevel_,
                    dragLevel_};
}

bool EditModes::EndBoxDrag()
{
    if (dragging_ == BoxDrag::None) return false;
    dragging_ = BoxDrag::None;
    dragFrom_.reset();
    dragTo_.reset();
    dragOutline_.Clear();
    return true;
}

bool EditModes::Hover(int x, int y)
{
    if (dragging_ != BoxDrag::None) return DragOver(x, y);
    if (!selecting_) return false;
    if (!selectFrom_) selectFrom_ = FloorCell{x, y};
    const SceneBox box{std::min(selectFrom_->X, x),
                       std::max(selectFrom_->X, x),
                       std::min(selectFrom_->Y, y),
                       std::max(selectFrom_->Y, y),
                       selectLevel_,
                       HighestLevel};
    if (selection_ == box) return false;
    selection_ = box;
    return true;
}

bool EditModes::Select(const std::optional<SceneBox>& box)
{
    if (selection_ == box) return false;
    selection_ = box;
    return true;
}

bool EditModes::DropSelection()
{
    selecting_ = false;  // a drag under way selects nothing more
    if (!selection_) return false;
    selection_.reset();
    return true;
}

void EditModes::MakeOutline(const Pictures& pictures, int level, ScreenPoint origin)
{
    outlineLevel_ = level;
    // While a fill's or a clear's drag goes on only its outline shows, at the current level, whichever
    // it is by the release; the selection's is made when it shows again.
    if (dragging_ != BoxDrag::None) {
        dragLevel_ = level;
        if (const std::optional<SceneBox> box = DraggedBox())
            dragOutline_.Make(pictures, box->MinX, box->MaxX, box->MinY, box->MaxY, level, origin);
        outlineLevel_ = -1;  // the selection's was not made
        return;
    }
    if (selection_ && selection_->MinZ <= level && level <= selection_->MaxZ)
        outline_.Make(pictures, selection_->MinX, selection_->MaxX, selection_->MinY, selection_->MaxY, level, origin);
    else outline_.Clear();
}

CellGrid& EditModes::Scratch()
{
    if (!scratch_) scratch_ = CellGrid::Create();
    return *scratch_;
}

EditModes::PasteStart EditModes::StartPaste(std::string_view text, const Pictures& pictures, const Palette& sceneColors)
{
    Palette colors;
    std::optional<Piece> piece = ReadPieceText(text, Scratch(), &colors);
    if (!piece) return PasteStart::NoScene;
    // Text cut short, or edited by hand, may hold part of a block; only whole blocks are put down.
    KeepWholeBlocks(*piece);
    if (piece->empty()) return PasteStart::NoCells;
    paste_ = std::move(*piece);
    pasteColors_ = colors;
    pasteCorner_ = CornerOf(*paste_);
    MakePasteGhost(pictures, sceneColors);
    return PasteStart::Started;
}

void EditModes::MakePasteGhost(const Pictures& pictures, const Palette& sceneColors)
{
    Piece shown = *paste_;
    Scratch().SetColors(TakeColors(shown, pasteColors_, sceneColors));
    pasteGhost_.Make(pictures, shown, Scratch());
}

bool EditModes::TurnPaste(const Pictures& pictures, const Palette& sceneColors)
{
    if (!paste_) return false;
    TurnPiece(*paste_);  // its corner stays where it was
    MakePasteGhost(pictures, sceneColors);
    return true;
}

bool EditModes::DropPaste()
{
    if (!paste_) return false;
    paste_.reset();
    pasteGhost_.Clear();
    return true;
}

ViewMarks EditModes::Marks() const
{
    ViewMarks shown;
    if (dragging_ != BoxDrag::None) {
        if (dragTo_) shown.Outline = &dragOutline_;
    } else if (selection_) shown.Outline = &outline_;
    if (paste_) shown.Paste = &pasteGhost_;
    return shown;
}

void EditModes::CopyFrom(const EditModes& other, bool marks, const Pictures& pictures, int level, ScreenPoint origin)
{
    selection_ = marks ? other.selection_ : std::nullopt;
    dragging_ = marks ? other.dragging_ : BoxDrag::None;
    dragFrom_ = marks ? other.dragFrom_ : std::nullopt;
    dragTo_ = marks ? other.dragTo_ : std::nullopt;
    dragOutline_.Clear();
    MakeOutline(pictures, level, origin);
    paste_ = marks ? other.paste_ : std::nullopt;
    pasteCorner_ = other.pasteCorner_;
    if (paste_) pasteGhost_.Make(pictures, *paste_, Scratch());
    else pasteGhost_.Clear();
}

}  // namespace trevalo
