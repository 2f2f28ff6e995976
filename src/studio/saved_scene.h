#pragma once
// What the scene's file holds: its name, its blocks and which file it was, against which the scene is
// unsaved or not.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "files/file_stamp.h"
#include "scene/grid.h"

namespace trevalo {

class SavedScene {
public:
    // Whether the blocks of the working range differ from those the file last held: the last save or
    // load, or the empty floor before the first. Empty cells are alike whatever their other fields
    // hold. A file found gone since is never the scene's.
    bool Unsaved(const CellGrid& scene) const;
    // The file `file` (empty for none) holds `saved`; `scene` is what the session now shows. `written`
    // says whether the scene was saved to it, rather than only opened from it; `stamp` is the file as it
    // was read or written, when known.
    void Mark(const CellGrid& scene, const CellGrid& saved, std::string file, bool written,
              std::optional<FileStamp> stamp = std::nullopt);
    // The file the scene was last saved to or loaded from, in the system's encoding; empty for none.
    const std::string& File() const { return file_; }
    bool Written() const { return written_; }

    // Whether the file on disk is no longer the one last read or written: its stamp differs and so do
    // its blocks, or it is gone. From then on, until the next save or load, the scene is unsaved against
    // what the file holds now (a gone file against nothing), and this stays true.
    bool ChangedOnDisk();
    // A scene restored from a recovery copy names a file that nobody chose in this run: its first save
    // asks where, rather than write to it unasked.
    void AskBeforeWriting() { askBeforeWriting_ = true; }
    // The scene is not what its file holds, though it was read from it, as when the file's colour lines
    // were bad and the scene's colours are not the file's; until the next save or load.
    void NotTheFile() { notTheFile_ = true; }
    bool AsksBeforeWriting() const { return askBeforeWriting_; }

private:
    std::unique_ptr<CellGrid> saved_ = CellGrid::Create();  // the blocks the scene's file holds
    std::string file_;
    bool written_ = false;
    std::optional<FileStamp> stamp_;  // the file as last read or written, or looked at since
    bool changedOnDisk_ = false;
    bool gone_ = false;  // the file changed on disk and holds no scene now
    bool askBeforeWriting_ = false;
    bool notTheFile_ = false;
    mutable std::uint64_t generation_ = 0;  // the scene's generation when Unsaved was last worked out
    mutable bool unsaved_ = false;
};

}  // namespace trevalo
