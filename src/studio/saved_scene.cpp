/*
 * Answers whether the scene differs from what its file holds by comparing whole grids, and keeps
 * the answer until the scene's generation moves on.
 */
#include "studio/saved_scene.h"

#include <utility>

#include "scene/edit.h"

namespace trevalo {

bool SavedScene::Unsaved(const CellGrid& scene) const
{
    if (generation_ != scene.Generation()) {
        unsaved_ = !SameBlocks(scene, *saved_);
        generation_ = scene.Generation();
    }
    return unsaved_;
}

void SavedScene::Mark(const CellGrid& scene, const CellGrid& saved, std::string file, bool written)
{
    // Callers may pass the kept grid itself, which needs no copy.
    if (&saved != saved_.get()) CopyWorkingRange(saved, *saved_);
    file_ = std::move(file);
    written_ = written;
    generation_ = scene.Generation();
    unsaved_ = &saved != &scene && !SameBlocks(scene, *saved_);  // the scene itself, just copied, is the same
}

}  // namespace trevalo
