#pragma once
// What the scene's file holds: its name and its blocks, against which the scene is unsaved or not.
#include <cstdint>
#include <memory>
#include <string>

#include "scene/grid.h"

namespace trevalo {

class SavedScene {
public:
    // Whether the blocks of the working range differ from those the file last held: the last save or
    // load, or the empty floor before the first. Empty cells are alike whatever their other fields
    // hold.
    bool Unsaved(const CellGrid& scene) const;
    // The file `file` (empty for none) holds `saved`; `scene` is what the session now shows. `written`
    // says whether the scene was saved to it, rather than only opened from it.
    void Mark(const CellGrid& scene, const CellGrid& saved, std::string file, bool written);
    // The file the scene was last saved to or loaded from, in the system's encoding; empty for none.
    const std::string& File() const { return file_; }
    bool Written() const { return written_; }

private:
    std::unique_ptr<CellGrid> saved_ = CellGrid::Create();  // the blocks the scene's file holds
    std::string file_;
    bool written_ = false;
    mutable std::uint64_t generation_ = 0;  // the scene's generation when Unsaved was last worked out
    mutable bool unsaved_ = false;
};

}  // namespace trevalo
