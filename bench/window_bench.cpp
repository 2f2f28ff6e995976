// A pointer move as the user makes it: a real mouse-move event delivered through the application to
// the real window on the offscreen platform, up to the pixels in the window's backing store.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>
#include <memory>

#include "app/mainform.h"
#include "app/sound.h"
#include "app/surface_view.h"
#include "bench/scenes.h"
#include "tests/support/shell_fakes.h"

namespace trevalo::bench {
namespace {

void BM_WindowPointerMove(benchmark::State& state)
{
    testing::SilentSound sound;
    Tmainform form(Services{&sound});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("the window did not show");
    FillDense(form.studio);
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        const QPointF at((i * 37) % ViewWidth, (i * 53) % ViewHeight);
        ++i;
        QMouseEvent move(QEvent::MouseMove, at, form.Image1->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form.Image1, &move);
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_WindowPointerMove/Dense", BM_WindowPointerMove)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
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
