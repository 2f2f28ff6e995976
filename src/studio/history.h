#pragma once
// Undo and redo of scene changes. A step keeps only the cells it changed, before and after, so a click
// costs a few cells and a load of the whole working range some megabytes; a move or a turn of the whole
// scene keeps only itself, since its opposite takes it back exactly. The history is capped in bytes: the
// oldest steps go first, and a step larger than the cap cannot be undone.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "scene/edit.h"
#include "scene/grid.h"
#include "scene/journal.h"

namespace trevalo {

// 64 MiB: a dozen loads of the whole working range, or about a million placed blocks.
constexpr std::size_t DefaultHistoryBytes = std::size_t(64) << 20;

// A move of the whole scene: by one cell (ShiftCells's dx, dy, dz), or half a turn.
struct SceneMove {
    int Dx = 0, Dy = 0, Dz = 0;
    bool Turn = false;
};

class History {
public:
    explicit History(std::size_t capBytes = DefaultHistoryBytes) : cap_(capBytes) {}

    // Everything written to `cells` from Begin to End is one step. A step that changes nothing is not
    // kept; one that changes something becomes the newest undo step and ends every redo. A step of the
    // whole scene (NEW, a load) says so, as every move does.
    void Begin(CellGrid& cells);
    void End(CellGrid& cells, bool wholeScene = false);

    // A move just made, outside Begin and End, as the newest undo step.
    void PushMove(const SceneMove& move);

    // Puts the newest step back, or repeats the newest undone one; false when there is none. The cells
    // written are added to `changed` when given; a move of the whole scene adds none. Moves use `scratch`.
    bool Undo(CellGrid& cells, CellGrid& scratch, std::vector<ChangedCell>* changed = nullptr);
    bool Redo(CellGrid& cells, CellGrid& scratch, std::vector<ChangedCell>* changed = nullptr);

    // Whether the step the last Undo or Redo applied was one of the whole scene: a move, NEW or a load.
    bool LastWasWholeScene() const { return lastWhole_; }

    std::size_t UndoCount() const { return undo_.size(); }
    std::size_t RedoCount() const { return redo_.size(); }
    std::size_t Bytes() const { return bytes_; }  // of every kept step, undo and redo
    std::size_t CapBytes() const { return cap_; }
    // A cap of 0 keeps no history at all and costs nothing.
    void SetCapBytes(std::size_t capBytes);

private:
    struct Change {
        std::uint32_t Index;
        TBlockCell Before;
        TBlockCell After;
    };
    struct Step {
        std::vector<Change> Cells;
        std::optional<Palette> ColorsBefore, ColorsAfter;  // when the step changed the scene's colours
        std::optional<SceneMove> Move;                     // instead of cells
        bool WholeScene = false;
    };
    static std::size_t BytesOf(const Step& step)
    {
        const std::size_t colors =
            step.ColorsBefore
                ? (step.ColorsBefore->Faces().size() + step.ColorsAfter->Faces().size()) * sizeof(FaceColor)
                : 0;
        return sizeof(Step) + step.Cells.size() * sizeof(Change) + colors;
    }
    void Push(Step step);
    void Trim();

    CellJournal journal_;
    std::deque<Step> undo_;
    std::vector<Step> redo_;
    std::size_t bytes_ = 0;
    std::size_t cap_;
    bool lastWhole_ = false;
};

}  // namespace trevalo
