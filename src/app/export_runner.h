#pragma once
// Picture exports and clipboard copies, encoded on a worker thread so that the window stays live: one
// at a time, in the order they were asked. Once one has run for half a second a progress dialog shows
// it, with Cancel, which leaves the file that was there (or the clipboard) as it was. The dialog leaves
// the window free: each export has its own copy of the scene.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>

#include "studio/studio.h"

class QProgressDialog;
class QTimer;
class QWidget;

namespace trevalo {

class MessageBoxes;

class ExportRunner : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds ProgressDelay{500};

    // Errors are told through `messages`, over `window`, beside which the progress dialog shows.
    ExportRunner(QWidget* window, MessageBoxes* messages);
    // Waits for what is under way and what waits, telling nobody: the window is going.
    ~ExportRunner() override;

    // Writes the picture to `path` once it is encoded, in place of the file there only once it is whole.
    void ToFile(Studio::ExportJob job, const QString& path);
    // Puts the picture on the clipboard as a PNG once it is encoded. A copy asked for before, under way
    // or waiting, is dropped: the clipboard would hold this one right after it.
    void ToClipboard(Studio::ExportJob job);
    // Waits for every export asked, each ending as it would have, errors told.
    void Finish();
    // Cancels the export under way and drops those waiting, and waits for it to end.
    void CancelAll();
    bool Busy() const { return current_ || !waiting_.empty(); }
    // The progress dialog while it shows; otherwise null.
    QProgressDialog* Progress() const;
    // Called on the worker thread before each row is encoded; tests hold an export under way with it.
    void SetRowHook(std::function<void()> hook) { rowHook_ = std::move(hook); }

signals:
    void Idle();  // the last export asked has ended, as it would have, its error told

private:
    struct Work;
    void Ask(std::unique_ptr<Work> work);
    void StartNext();
    void Ended(std::uint64_t id);  // on this thread, once the worker is done
    void Complete();               // the current work's outcome, told; then the next
    void Tick();                   // the progress dialog: shown after the delay, then kept up to date
    void Cancel();

    QWidget* window_;
    MessageBoxes* messages_;
    std::unique_ptr<Work> current_;
    std::deque<std::unique_ptr<Work>> waiting_;
    std::uint64_t lastId_ = 0;
    QTimer* timer_;
    QElapsedTimer running_;
    QProgressDialog* progress_ = nullptr;
    std::function<void()> rowHook_;
};

}  // namespace trevalo
