// A pointer move as the user makes it: a real mouse-move event delivered through the application to
// the real window on the offscreen platform, up to the pixels in the window's backing store.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QtTest>
#include <memory>

#include "app/mainform.h"
#include "app/sound.h"
#include "app/surface_view.h"
#include "bench/scenes.h"
#include "render/export.h"
#include "tests/support/shell_fakes.h"

namespace trevalo::bench {
namespace {

// Pointer moves over the view, a round of places across its room, as many as the benchmark takes.
void MovesOverTheView(benchmark::State& state, Tmainform& form)
{
    const QSize room = form.Image1->size();
    int i = 0;
    for (auto _ : state) {
        const QPointF at((i * 37) % room.width(), (i * 53) % room.height());
        ++i;
        QMouseEvent move(QEvent::MouseMove, at, form.Image1->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form.Image1, &move);
    }
}

// With `factor`, the window is made large enough to show the whole world at that many device pixels
// per art pixel, and the view zoomed to it.
void BM_WindowPointerMove(benchmark::State& state, int factor)
{
    testing::SilentSound sound;
    Tmainform form(Services{&sound});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("the window did not show");
    if (factor) {
        const QSize chrome = QSize(Tmainform::LayoutWidth, Tmainform::LayoutHeight) - QSize(ViewWidth, ViewHeight);
        form.resize(QSize(CanvasWidth, CanvasHeight) * factor + chrome);
        form.ZoomView(factor);
        if (form.studio.View().Width() != CanvasWidth) state.SkipWithError("the view does not show the world");
    }
    FillDense(form.studio);
    QCoreApplication::processEvents();
    MovesOverTheView(state, form);
}

// The process's resident memory, in MB, as the kernel counts it.
double ResidentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// The window filling a 3840 × 2160 screen with the densest scene, the whole floor in view as large as it
// fits: its resident memory after a full paint and a round of pointer moves, reported as a counter
// (`resident_MB`; the time is that of a pointer move).
void BM_WindowMemory(benchmark::State& state)
{
    testing::SilentSound sound;
    Tmainform form(Services{&sound});
    form.resize(3840, 2160);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("the window did not show");
    FillDense(form.studio);
    form.FitWholeFloor();
    form.repaint();
    QCoreApplication::processEvents();
    MovesOverTheView(state, form);
    state.counters["resident_MB"] = ResidentMegabytes();
}

const bool registered = [] {
    for (auto* b : {benchmark::RegisterBenchmark("BM_WindowPointerMove/Dense", BM_WindowPointerMove, 0),
                    benchmark::RegisterBenchmark("BM_WindowPointerMove/World/2x", BM_WindowPointerMove, 2)})
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_WindowMemory/3840x2160", BM_WindowMemory)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace trevalo::bench

// The window needs an application object; without a display it runs on the offscreen platform.
int main(int argc, char** argv)
{
    trevalo::testing::PrivateHome home;  // the window keeps its recovery copies there
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
