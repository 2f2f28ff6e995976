/*
 * Runs picture exports one at a time on a worker thread, to a file or to the clipboard. A request
 * joins a queue; StartNext() moves the front one into current_ and starts its thread, whose last
 * act is a queued call to Ended() on the window's thread. There Complete() joins the worker,
 * reports an error or fills the clipboard, and starts the next. Meanwhile a timer reads the row
 * counters to drive the progress dialog. The queue, current_ and the dialog belong to the window's
 * thread.
 */
#include "app/export_runner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <thread>

#include "app/dialogs.h"
#include "app/file_io.h"
#include "files/atomic_file.h"

namespace trevalo {

// One export: what to encode, where it goes, and how it ended. The worker thread writes the outcome
// before it says it is done; this thread reads it only after joining it.
struct ExportRunner::Work {
    std::uint64_t Id = 0;
    Studio::ExportJob Job;
    QString Path;  // empty for the clipboard
    std::thread Thread;
    std::atomic<bool> Cancelled{false};
    // Rows starts at 1, so progress read before the first report is 0 of 1.
    std::atomic<int> Done{0}, Rows{1};
    // A cancel and the rename that puts the file in place never cross: one of them comes first.
    std::mutex Commit;
    bool Committed = false;

    std::string Error;  // the reason a file was not written
    bool NoMemory = false;
    std::vector<std::uint8_t> Bytes;  // the clipboard's picture
    std::function<void()> RowHook;

    bool ToClipboard() const { return Path.isEmpty(); }
    void Run();
};

void ExportRunner::Work::Run()
{
    const auto going = [this](int done, int rows) {
        if (RowHook) RowHook();
        Done = done, Rows = rows;
        return !Cancelled;
    };
    if (ToClipboard()) {
        NoMemory = !Job.Write({IntoMemory(Bytes).Write, going}) && !Cancelled;
        return;
    }
    AtomicFileWriter file;
    Error = file.Open(SystemName(Path));
    if (!Error.empty()) return;
    const bool written =
        Job.Write({[&file](std::span<const std::uint8_t> piece) {
                       return file.Write(std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size()));
                   },
                   going});
    if (!written) {
        Error = file.Error();
        // A failed write with no file error and no cancel is put down to memory.
        NoMemory = Error.empty() && !Cancelled;
        return;
    }
    const std::lock_guard<std::mutex> lock(Commit);
    if (Cancelled) return;  // the writer removes its temporary file
    Error = file.Commit();
    // Set even when the commit failed, so that a later Cancel() cannot keep Complete() from
    // reporting the error.
    Committed = true;
}

ExportRunner::ExportRunner(QWidget* window, MessageBoxes* messages)
    : QObject(window), window_(window), messages_(messages), timer_(new QTimer(this))
{
    timer_->setInterval(50);
    connect(timer_, &QTimer::timeout, this, &ExportRunner::Tick);
}

ExportRunner::~ExportRunner()
{
    // Without messages_, Complete() also leaves the clipboard alone, but Finish() still waits
    // until the queued files are written.
    messages_ = nullptr;  // nobody left to tell
    Finish();
}

void ExportRunner::ToFile(Studio::ExportJob job, const QString& path)
{
    auto work = std::make_unique<Work>();
    work->Job = std::move(job);
    work->Path = path;
    Ask(std::move(work));
}

void ExportRunner::ToClipboard(Studio::ExportJob job)
{
    // A new copy replaces older ones, waiting or running; file exports keep their place. A
    // cancelled copy stays in current_ until its thread ends.
    std::erase_if(waiting_, [](const std::unique_ptr<Work>& w) { return w->ToClipboard(); });
    if (current_ && current_->ToClipboard()) Cancel();
    auto work = std::make_unique<Work>();
    work->Job = std::move(job);
    Ask(std::move(work));
}

void ExportRunner::Ask(std::unique_ptr<Work> work)
{
    work->Id = ++lastId_;
    work->RowHook = rowHook_;
    waiting_.push_back(std::move(work));
    StartNext();
}

void ExportRunner::StartNext()
{
    if (current_ || waiting_.empty()) return;
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    const std::uint64_t id = current_->Id;
    // The plain pointer stays valid for the thread, because Complete() joins it before the Work is
    // destroyed.
    Work* work = current_.get();
    work->Thread = std::thread([this, work, id] {
        work->Run();
        // Dropped if this runner is gone; ignored if its work was ended by a wait.
        QMetaObject::invokeMethod(
            this, [this, id] { Ended(id); }, Qt::QueuedConnection);
    });
    running_.start();
    timer_->start();
}

void ExportRunner::Ended(std::uint64_t id)
{
    // After Finish() has completed export 3, its queued call may arrive while 4 is running;
    // without the id check, this thread would block joining 4.
    if (current_ && current_->Id == id) Complete();
}

void ExportRunner::Complete()
{
    // Taken out of current_ first, so that a request made while an error box is open can start.
    std::unique_ptr<Work> work = std::move(current_);
    work->Thread.join();
    timer_->stop();
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
    }
    if (!work->Cancelled && messages_) {
        const QString target = work->ToClipboard() ? tr("clipboard") : work->Path;
        if (work->NoMemory) messages_->Error(window_, CannotCreate(target, ReasonInWords("out of memory")));
        else if (!work->Error.empty()) messages_->Error(window_, CannotCreate(target, ReasonInWords(work->Error)));
        else if (work->ToClipboard()) {
            auto* picture = new QMimeData;
            picture->setData("image/png", QByteArray(reinterpret_cast<const char*>(work->Bytes.data()),
                                                     static_cast<qsizetype>(work->Bytes.size())));
            QGuiApplication::clipboard()->setMimeData(picture);
        }
    }
    StartNext();
}

void ExportRunner::Finish()
{
    while (current_ || !waiting_.empty()) {
        StartNext();
        // Blocks in join() until the worker ends, without waiting for its queued call.
        Complete();
    }
}

QProgressDialog* ExportRunner::Progress() const { return progress_; }

void ExportRunner::Tick()
{
    if (!current_) return;
    if (!progress_ && running_.elapsed() >= ProgressDelay.count()) {
        const QString what = current_->ToClipboard() ? tr("Copying the picture to the clipboard…")
                                                     : tr("Exporting the picture to \"%1\"…").arg(current_->Path);
        progress_ = new QProgressDialog(what, tr("Cancel"), 0, 1000, window_);
        progress_->setWindowTitle(tr("Export"));
        progress_->setWindowModality(Qt::WindowModal);
        // Otherwise the dialog would close at 1000, when the rows are done but the file may not
        // yet be in place.
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        progress_->setMinimumDuration(0);
        connect(progress_, &QProgressDialog::canceled, this, &ExportRunner::Cancel);
        progress_->show();
    }
    // 250 of 500 rows give 500. The long long keeps the product from overflowing. This comes last
    // because setValue() on a modal dialog processes events, which may complete the export.
    if (progress_) progress_->setValue(static_cast<int>(1000LL * current_->Done / std::max(1, current_->Rows.load())));
}

void ExportRunner::Cancel()
{
    if (!current_) return;
    const std::lock_guard<std::mutex> lock(current_->Commit);
    if (!current_->Committed) current_->Cancelled = true;
}

}  // namespace trevalo
