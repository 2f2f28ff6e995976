#pragma once
// What the user is in the middle of, besides hovering: a selecting drag and the selection it leaves, and
// a paste whose blocks follow the pointer. The session asks this part what a press, Esc, undo or redo
// means while one of them goes on, and draws what it holds over the view.
#include <memory>
#include <optional>
#include <string_view>

#include "render/pictures.h"
#include "render/selection.h"
#include "scene/grid.h"
#include "scene/piece.h"
#include "scene/projection.h"
#include "studio/view_cache.h"

namespace trevalo {

class EditModes {
public:
    EditModes() = default;
    EditModes(const EditModes&) = delete;
    EditModes& operator=(const EditModes&) = delete;

    // --- the selecting drag and the selection ---------------------------------------------------
    // A drag from `pressed` (the cell under the press, if any) at `level`: the box reaches from the
    // first cell the drag passes, the pressed one, to the last, and from the level up to the highest.
    // Returns whether the selection changed (it starts as that one cell, or empty).
    bool StartSelecting(std::optional<FloorCell> pressed, int level);
    void StopSelecting() { selecting_ = false; }
    bool Selecting() const { return selecting_; }
    // The pointer over floor cell (x, y) during a selecting drag, or a fill's or a clear's; true when
    // the box changed.
    bool Hover(int x, int y);
    const std::optional<SceneBox>& Selection() const { return selection_; }
    // True when the selection changed. Ends any drag under way only when dropping.
    bool Select(const std::optional<SceneBox>& box);
    bool DropSelection();  // ends a drag too; true when something was selected

    // The outline of the selection at `level`, or during a fill's or a clear's drag that of its
    // rectangle, made anew; and whether the one made last was the selection's for it.
    void MakeOutline(const Pictures& pictures, int level, ScreenPoint origin = {});
    bool OutlineIsFor(int level) const { return outlineLevel_ == level; }

    // --- the drag of a fill or a clear -------------------------------------------------------------
    // A drag with Ctrl held: a rectangle of floor cells at one level, from the first cell the drag
    // passes (the pressed one) to the last, which a fill fills or a clear empties at the release. While
    // it goes on, its outline is shown in place of the selection's.
    enum class BoxDrag { None, Fill, Clear };
    // True when the view's marks changed.
    // The outline is made by MakeOutline.
    bool StartBoxDrag(BoxDrag what, std::optional<FloorCell> pressed, int level);
    BoxDrag Dragging() const { return dragging_; }
    // The rectangle so far, as a box at its level; nothing before the drag has passed a cell.
    std::optional<SceneBox> DraggedBox() const;
    std::optional<FloorCell> DragStart() const { return dragFrom_; }
    bool EndBoxDrag();  // true when one went on

    // --- the paste ------------------------------------------------------------------------------
    enum class PasteStart {
        Started,
        NoScene,  // the reader calls the text invalid; nothing changed
        NoCells,  // a valid text without a block; nothing changed
    };
    // The pasted blocks keep their colours: the ghost shows them as they would join `sceneColors`.
    PasteStart StartPaste(std::string_view text, const Pictures& pictures, const Palette& sceneColors);
    bool Pasting() const { return paste_.has_value(); }
    bool TurnPaste(const Pictures& pictures, const Palette& sceneColors);  // false when there is no paste
    // The colours the pasted text numbered its cells by (TakeColors makes them the scene's).
    const Palette& PastedColors() const { return pasteColors_; }
    // Where the pasted blocks go with their corner on cell (x, y, z): the move PutPiece takes.
    const Piece& Pasted() const { return *paste_; }
    PieceCorner PasteOffset(int x, int y, int z) const
    {
        return {x - pasteCorner_.X, y - pasteCorner_.Y, z - pasteCorner_.Z};
    }
    bool DropPaste();  // true when a paste went on

    // What the view shows of both over the scene.
    ViewMarks Marks() const;

    // This part made the same as `other` (or empty of marks), its pictures drawn anew at `level`: a
    // second session that must show what the first shows.
    void CopyFrom(const EditModes& other, bool marks, const Pictures& pictures, int level, ScreenPoint origin = {});

private:
    CellGrid& Scratch();

    BoxDrag dragging_ = BoxDrag::None;
    std::optional<FloorCell> dragFrom_, dragTo_;
    int dragLevel_ = 0;
    SelectionOutline dragOutline_;
    bool DragOver(int x, int y);  // true when the rectangle changed

    bool selecting_ = false;
    std::optional<FloorCell> selectFrom_;  // the first cell the drag passed
    int selectLevel_ = 0;                  // the level when the selecting started
    std::optional<SceneBox> selection_;
    SelectionOutline outline_;
    int outlineLevel_ = 0;  // the level the outline was made for
    void MakePasteGhost(const Pictures& pictures, const Palette& sceneColors);
    std::optional<Piece> paste_;
    Palette pasteColors_;
    PieceCorner pasteCorner_;
    PasteGhost pasteGhost_;
    std::unique_ptr<CellGrid> scratch_;  // pasted text is read and drawn here; empty between uses
};

}  // namespace trevalo
