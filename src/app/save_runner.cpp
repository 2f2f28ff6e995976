#include "app/save_runner.h"

#include <atomic>

#include "app/file_io.h"
#include "files/atomic_file.h"
#include "scene/edit.h"

namespace trevalo {

// One save: the worker writes the outcome before it says it is done; this thread reads it only after
// joining the worker.
struct SaveRunner::Run {
    Outcome Result;
    std::string Text;
    std::thread Thread;
    std::atomic<bool> Done{false};

    void Write()
    {
        AtomicFileWriter file;
        std::string error = file.Open(SystemName(Result.Path));
        if (error.empty() && !file.Write(Text)) error = file.Error();
        if (error.empty()) error = file.Commit();
        Result.Error = std::move(error);
        Result.Written = file.Written();
        Text = std::string();
    }
};

SaveRunner::SaveRunner(QObject* parent, std::function<void()> ended) : QObject(parent), ended_(std::move(ended)) {}

SaveRunner::~SaveRunner() { Wait(); }

void SaveRunner::Start(const QString& path, std::string text, const CellGrid& cells, bool fallBackToDialog)
{
    Wait();
    auto run = std::make_unique<Run>();
    run->Result.Path = path;
    run->Result.Cells = CellGrid::Create();
    CopyWorkingRange(cells, *run->Result.Cells);
    run->Result.FallBackToDialog = fallBackToDialog;
    run->Text = std::move(text);
    Run* r = run.get();
    running_ = std::move(run);
    r->Thread = std::thread([this, r] {
        r->Write();
        r->Done = true;
        // Dropped if this runner is gone; finds nothing to take if a Wait took it.
        QMetaObject::invokeMethod(
            this, [this] { ended_(); }, Qt::QueuedConnection);
    });
}

std::optional<SaveRunner::Outcome> SaveRunner::Wait()
{
    if (!running_) return std::nullopt;
    running_->Thread.join();
    Outcome outcome = std::move(running_->Result);
    running_.reset();
    return outcome;
}

std::optional<SaveRunner::Outcome> SaveRunner::TakeEnded()
{
    if (!running_ || !running_->Done) return std::nullopt;
    return Wait();
}

}  // namespace trevalo
