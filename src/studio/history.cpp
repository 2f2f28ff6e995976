/*
 * Records scene edits as steps and replays them in either direction. Begin has the grid write into
 * a journal, End turns that journal into a step by comparing it with the grid as it now stands,
 * and Push files the step. Undo and Redo then pass steps between two lists whose ends are the
 * steps nearest the present. One byte total covers both lists, so passing a step across leaves it
 * unchanged.
 */
#include "studio/history.h"

namespace trevalo {

void History::Begin(CellGrid& cells)
{
    if (cap_ == 0) return;  // no history kept, so nothing to note
    journal_.Start();
    cells.AttachJournal(&journal_);
}

void History::End(CellGrid& cells, bool wholeScene)
{
    // Detached ahead of every return, so the grid is not left writing to the journal after the
    // step.
    cells.AttachJournal(nullptr);
    if (cap_ == 0) return;
    Step step;
    step.Cells.reserve(journal_.Entries().size());
    for (const CellJournal::Entry& e : journal_.Entries()) {
        // After is read only now, so a cell written twice that ends as it began adds no change.
        const TBlockCell& after = cells.AtIndex(e.Index);
        if (!SameBlock(after, e.Before)) step.Cells.push_back({e.Index, e.Before, after});
    }
    if (const std::optional<Palette>& before = journal_.ColorsBefore(); before && !(*before == cells.Colors())) {
        // Both palettes are set together: BytesOf reads ColorsAfter whenever ColorsBefore is
        // there.
        step.ColorsBefore = *before;
        step.ColorsAfter = cells.Colors();
    }
    if (step.Cells.empty() && !step.ColorsBefore) return;
    step.WholeScene = wholeScene;
    // BytesOf counts size, not capacity, so large slack would escape the cap. With room for 100
    // and 70 changes, 100 > 87 and it shrinks; with 90 it stays.
    if (step.Cells.capacity() > step.Cells.size() + step.Cells.size() / 4) step.Cells.shrink_to_fit();
    Push(std::move(step));
}

void History::PushMove(const SceneMove& move)
{
    if (cap_ == 0) return;
    Step step;
    step.Move = move;
    step.WholeScene = true;
    Push(std::move(step));
}

void History::Push(Step step)
{
    for (const Step& undone : redo_) bytes_ -= BytesOf(undone);
    redo_.clear();
    if (BytesOf(step) > cap_) {
        // Older steps cannot be undone past a change that is not kept: they would write their cells
        // back over a scene they no longer describe.
        undo_.clear();
        bytes_ = 0;
        return;
    }
    bytes_ += BytesOf(step);
    undo_.push_back(std::move(step));
    // The new step fits the cap by itself, so only older ones can go here.
    Trim();
}

namespace {

void Note(std::vector<ChangedCell>* changed, std::uint32_t index, const TBlockCell& before)
{
    if (!changed) return;
    int x = 0, y = 0, z = 0;
    CellGrid::PositionOf(index, x, y, z);
    changed->push_back({x, y, z, before});
}

}  // namespace

namespace {

// Makes a move of the whole scene again, or takes it back.
void Apply(const SceneMove& move, bool back, CellGrid& cells, CellGrid& scratch)
{
    if (move.Turn) {
        RotateCells(cells, scratch);  // its own opposite
        return;
    }
    const int sign = back ? -1 : 1;
    MoveCells(cells, scratch, sign * move.Dx, sign * move.Dy, sign * move.Dz);
}

}  // namespace

bool History::Undo(CellGrid& cells, CellGrid& scratch, std::vector<ChangedCell>* changed)
{
    if (undo_.empty()) return false;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    lastWhole_ = step.WholeScene;
    if (step.Move) Apply(*step.Move, true, cells, scratch);
    for (auto c = step.Cells.rbegin(); c != step.Cells.rend(); ++c) {
        // Noted before the write, while the grid still holds the old content.
        Note(changed, c->Index, cells.AtIndex(c->Index));
        cells.MutableAt(c->Index) = c->Before;
    }
    if (step.ColorsBefore) cells.SetColors(*step.ColorsBefore);
    redo_.push_back(std::move(step));
    return true;
}

bool History::Redo(CellGrid& cells, CellGrid& scratch, std::vector<ChangedCell>* changed)
{
    if (redo_.empty()) return false;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    lastWhole_ = step.WholeScene;
    if (step.Move) Apply(*step.Move, false, cells, scratch);
    for (const Change& c : step.Cells) {
        Note(changed, c.Index, cells.AtIndex(c.Index));
        cells.MutableAt(c.Index) = c.After;
    }
    if (step.ColorsAfter) cells.SetColors(*step.ColorsAfter);
    undo_.push_back(std::move(step));
    return true;
}

void History::SetCapBytes(std::size_t capBytes)
{
    cap_ = capBytes;
    Trim();
}

void History::Trim()
{
    // After steps A, B, C and two undos, redo_ holds C, B; dropping C leaves B repeatable.
    while (bytes_ > cap_ && !redo_.empty()) {  // the step furthest from the present goes first
        bytes_ -= BytesOf(redo_.front());
        redo_.erase(redo_.begin());
    }
    while (bytes_ > cap_ && !undo_.empty()) {
        bytes_ -= BytesOf(undo_.front());
        undo_.pop_front();
    }
}

}  // namespace trevalo
