// How soon a click starts: queued on a device already open, against a device that has closed since the
// last sound and opens again first. Run it against the sound server to be measured (PULSE_SERVER).
#include <benchmark/benchmark.h>

#include "app/sound.h"
#include "assets/catalogue.h"

namespace trevalo::bench {
namespace {

void SoundStart(benchmark::State& state, bool reopened)
{
    SdlAudioDevice device;
    if (!device.Open()) {
        state.SkipWithError("no audio device");
        return;
    }
    const std::vector<std::int16_t> click = SoundX1().Samples;
    for (auto _ : state) {
        if (reopened) {
            state.PauseTiming();
            device.Close();
            state.ResumeTiming();
            if (!device.Open()) {
                state.SkipWithError("the device did not open again");
                return;
            }
        }
        device.Replace(click);
    }
}

const bool registered = [] {
    // A close waits for the device's thread and the server, outside the timing: a fixed count keeps the
    // run short.
    for (auto* b : {benchmark::RegisterBenchmark("BM_SoundStart/Open", SoundStart, false),
                    benchmark::RegisterBenchmark("BM_SoundStart/Reopened", SoundStart, true)})
        b->Repetitions(5)->Iterations(20)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace trevalo::bench
