#include "app/export_runner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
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
    std::atomic<int> Done{0}, Rows{1};
    // A cancel and the rename that puts the file in place never cross: whichever comes first wins, and
    // neither waits for the other. Only the rename is behind it, never the flush, which a slow disk makes
    // last seconds.
    enum : int { Going, Cancelled, Committing };
    std::atomic<int> State{Going};
    bool WasCancelled() const { return State == Cancelled; }
    // A cancel that came once the file was being put in place.
    std::atomic<bool> CancelTooLate{false};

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
        return !WasCancelled();
    };
    if (ToClipboard()) {
        NoMemory = !Job.Write({IntoMemory(Bytes).Write, going}) && !WasCancelled();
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
        NoMemory = Error.empty() && !WasCancelled();
        return;
    }
    if (WasCancelled()) return;  // the writer removes its temporary file
    Error = file.Flush();
    if (!Error.empty()) return;
    int expected = Going;
    if (!State.compare_exchange_strong(expected, Committing)) return;  // cancelled during the flush
    Error = file.Commit(false);
    if (Error.empty()) file.SyncFolder();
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
    std::unique_ptr<Work> work = std::move(current_);
    work->Thread.join();
    timer_->stop();
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
    }
    if (work->CancelTooLate && messages_ && work->Error.empty()) {
        messages_->Information(window_,
                               tr("The picture was already being put in place when the export was cancelled: "
                                  "\"%1\" holds the whole new picture.")
                                   .arg(work->Path),
                               tr("Export"));
    } else if (!work->WasCancelled() && messages_) {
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
    if (!Busy()) emit Idle();
}

void ExportRunner::Finish()
{
    while (current_ || !waiting_.empty()) {
        StartNext();
        // Blocks in join() until the worker ends, without waiting for its queued call.
        Complete();
    }
}

void ExportRunner::CancelAll()
{
    waiting_.clear();
    Cancel();
    Finish();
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
        progress_->setWindowModality(Qt::NonModal);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        progress_->setMinimumDuration(0);
        connect(progress_, &QProgressDialog::canceled, this, &ExportRunner::Cancel);
        progress_->show();
    }
    if (progress_) progress_->setValue(static_cast<int>(1000LL * current_->Done / std::max(1, current_->Rows.load())));
}

void ExportRunner::Cancel()
{
    if (!current_) return;
    int expected = Work::Going;
    if (!current_->State.compare_exchange_strong(expected, Work::Cancelled) && expected == Work::Committing)
        current_->CancelTooLate = true;
}

}  // namespace trevalo
