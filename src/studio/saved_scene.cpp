#include "studio/saved_scene.h"

#include <utility>

#include "files/scene_file.h"
#include "scene/edit.h"

namespace trevalo {

bool SavedScene::Unsaved(const CellGrid& scene) const
{
    if (gone_ || notTheFile_) return true;
    if (generation_ != scene.Generation()) {
        unsaved_ = !SameBlocks(scene, *saved_);
        generation_ = scene.Generation();
    }
    return unsaved_;
}

void SavedScene::Mark(const CellGrid& scene, const CellGrid& saved, std::string file, bool written,
                      std::optional<FileStamp> stamp)
{
    if (&saved != saved_.get()) CopyWorkingRange(saved, *saved_);
    file_ = std::move(file);
    written_ = written;
    stamp_ = stamp;
    changedOnDisk_ = gone_ = askBeforeWriting_ = notTheFile_ = false;
    generation_ = scene.Generation();
    unsaved_ = &saved != &scene && !SameBlocks(scene, *saved_);  // the scene itself, just copied, is the same
}

bool SavedScene::ChangedOnDisk()
{
    if (file_.empty()) return false;
    const std::optional<FileStamp> now = StampOf(file_);
    if (now && stamp_ && *now == *stamp_) return changedOnDisk_;
    // Touched, or replaced: the same blocks are the same file, as far as the scene goes.
    const std::unique_ptr<CellGrid> disk = CellGrid::Create();
    const bool read = now && ReadSceneFileBlocks(file_, *disk);
    stamp_ = now;
    if (!changedOnDisk_ && read && SameBlocks(*disk, *saved_)) return false;
    changedOnDisk_ = true;
    gone_ = !read;
    if (read) CopyWorkingRange(*disk, *saved_);
    generation_ = ~std::uint64_t{0};  // worked out anew against what the file holds now
    return true;
}

}  // namespace trevalo
