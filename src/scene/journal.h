#pragma once
// What one step changes in a grid: each cell's value from before the step, noted the first time the
// step touches it. The grid notes every write while a journal is attached.
#include <cstdint>
#include <optional>
#include <vector>

#include "scene/grid.h"

namespace trevalo {

class CellJournal {
public:
    struct Entry {
        std::uint32_t Index;  // the cell's place in the grid (CellGrid::IndexOf)
        TBlockCell Before;
    };

    // Forgets what was noted; what follows belongs to a new step.
    void Start()
    {
        entries_.clear();
        colorsBefore_.reset();
        if (++step_ == 0) {  // after four billion steps the stamps start over
            std::fill(stamps_.begin(), stamps_.end(), 0);
            step_ = 1;
        }
    }
    void Note(std::uint32_t index, const TBlockCell& current)
    {
        if (stamps_[index] == step_) return;
        stamps_[index] = step_;
        entries_.push_back({index, current});
    }
    const std::vector<Entry>& Entries() const { return entries_; }
    // The scene's colours from before the step, noted the first time it changes them.
    void NoteColors(const Palette& current)
    {
        if (!colorsBefore_) colorsBefore_ = current;
    }
    const std::optional<Palette>& ColorsBefore() const { return colorsBefore_; }

private:
    std::vector<std::uint32_t> stamps_ = std::vector<std::uint32_t>(CellGrid::CellCount, 0);
    std::uint32_t step_ = 0;
    std::vector<Entry> entries_;
    std::optional<Palette> colorsBefore_;
};

}  // namespace trevalo
