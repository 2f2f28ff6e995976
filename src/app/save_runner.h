#pragma once
// A scene's save, written on a thread of its own so that a slow disk (a USB stick, a network share)
// never holds up the window: edits go on while it runs. One at a time.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "files/file_stamp.h"
#include "scene/grid.h"

namespace trevalo {

class SaveRunner : public QObject {
    Q_OBJECT
public:
    // How a save ended.
    struct Outcome {
        QString Path;                      // where it was asked to write
        std::string Error;                 // empty once the file is in place
        std::optional<FileStamp> Written;  // the file as written
        std::unique_ptr<CellGrid> Cells;   // the blocks it holds
        bool FallBackToDialog = false;     // a failure is followed by the save dialog
    };

    // `ended` is called on this thread, from the event loop, once a save has ended; it takes the
    // outcome with TakeEnded, unless a Wait has taken it first.
    SaveRunner(QObject* parent, std::function<void()> ended);
    ~SaveRunner() override;  // waits for the save under way; its outcome goes unheard

    // Writes `text`, the scene `cells` as a file, to `path`. The caller waits first for a save under way.
    void Start(const QString& path, std::string text, const CellGrid& cells, bool fallBackToDialog);
    bool Busy() const { return running_ != nullptr; }
    // The save under way, waited for: its outcome, or nothing when none runs.
    std::optional<Outcome> Wait();
    // The outcome of a save that has ended, or nothing while it runs or when none ran.
    std::optional<Outcome> TakeEnded();

private:
    struct Run;
    std::unique_ptr<Run> running_;
    std::function<void()> ended_;
};

}  // namespace trevalo
