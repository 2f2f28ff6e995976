// The two clips, synthesised once: a short high click after placing, a rising pop after removing.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/catalogue.h"

namespace trevalo {

namespace {

constexpr double FullScale = 32767.0;

// Clamps before scaling so that the rounded value fits 16 bits; 1.2 becomes 32767 instead of
// overflowing in the cast. lround rounds halves away from zero, so 0.5 gives 16383.5 and then
// 16384.
std::int16_t ToSample(double v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * FullScale)); }

// A decaying 3 kHz burst starting at t0 seconds.
double Burst(double t, double t0, double amplitude, double decay)
{
    // Silence before the start lets several bursts be added together over one time line. Without
    // this test the negative u would make the exponential grow instead of decay.
    if (t < t0) return 0;
    const double u = t - t0;
    // The volume climbs in a straight line over the first 0.3 ms, roughly seven samples, and is
    // then held at 1 so that only the decay shapes the rest.
    const double attack = std::min(1.0, u / 0.0003);
    // decay is a time constant in seconds: each time that span passes, the burst falls to about
    // 37% of its level. The sine is measured from the burst's own start, so it begins at zero
    // whatever t0 is.
    return amplitude * attack * std::exp(-u / decay) * std::sin(2 * std::numbers::pi * 3000 * u);
}

}  // namespace

// Builds the click from one strong burst and two faint echoes of it, 19 ms and 34 ms later. The
// 1,683 samples last about 76 ms.
SoundClip SoundX1()
{
    SoundClip clip;
    clip.Samples.resize(1683);
    for (std::size_t i = 0; i < clip.Samples.size(); ++i) {
        const double t = static_cast<double>(i) / SoundClip::SampleRate;
        // The amplitudes add up to 1.04, yet the sum stays within range because the bursts hardly
        // overlap: after 19 ms the first has faded by exp(-0.019 / 0.0032), to about 0.3% of its
        // level.
        double v = Burst(t, 0.0, 0.87, 0.0032) + Burst(t, 0.019, 0.11, 0.0025) + Burst(t, 0.034, 0.06, 0.0025);
        // From 60 ms on, about sample 1,323, the clip is pure silence. The last burst has by then
        // decayed to less than half a sample step, so the cut is not heard.
        if (t >= 0.060) v = 0;
        clip.Samples[i] = ToSample(v);
    }
    return clip;
}

// Sweeps a sine upwards in pitch and loudness together, holds both, then fades out; the 1,909
// samples last about 87 ms.
SoundClip SoundX2()
{
    SoundClip clip;
    const int count = 1909;
    clip.Samples.resize(count);
    // The phase is summed sample by sample because the frequency changes. Computing sin(2π *
    // frequency * t) directly would make the pitch overshoot, reaching 4,500 Hz at the end of the
    // rise instead of 1,700.
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SoundClip::SampleRate;
        // Goes from 0 to 1 in the first 50 ms and stays there. Its square drives both pitch and
        // loudness: at 25 ms it is 0.5, which gives 300 + 1400 * 0.25 = 650 Hz and an envelope of
        // 0.075.
        const double rise = std::min(1.0, t / 0.050);
        const double frequency = 300 + 1400 * rise * rise;  // a few hundred hertz up to above 1.5 kHz
        // Adds the part of a turn that one sample covers at the current pitch. At 1,700 Hz that is
        // about 0.48 radians, or some 13 samples to a cycle.
        phase += 2 * std::numbers::pi * frequency / SoundClip::SampleRate;
        double envelope = 0.30 * rise * rise;
        const double end = static_cast<double>(count) / SoundClip::SampleRate;
        // The factor is 1 where the fade begins, so there is no jump, and drops to about 0.008 at
        // the last sample. Without it the clip could break off in mid-wave at up to 0.30 of full
        // scale, which is heard as a click.
        if (t > end - 0.006) envelope *= (end - t) / 0.006;  // falls away in the last milliseconds
        clip.Samples[i] = ToSample(envelope * std::sin(phase));
    }
    return clip;
}

// Writes a 44-byte header followed by the samples, all in the little-endian order that RIFF
// demands. An empty clip gives just the header with a data size of 0. For SoundX1 the data takes
// 3,366 bytes and the whole file 3,410.
std::vector<std::uint8_t> WaveFile(const SoundClip& clip)
{
    std::vector<std::uint8_t> out;
    out.reserve(44 + clip.Samples.size() * 2);
    // Shifting the bytes out lowest first makes the result independent of the machine's own byte
    // order: 22050, or 0x5622, is written as 22 56 00 00.
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    // Copies exactly four characters without the terminating zero. Chunk names must therefore be
    // four long, which is why "fmt " carries a trailing space.
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    // The size fields are 32 bits wide, so the data plus 36 must fit in that. Two bytes per sample
    // keep the size even, so the chunk needs no padding byte.
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples. The comma operator runs its operands
    // left to right, so the fields are appended in the order written.
    tag("RIFF"), u32(36 + dataBytes), tag("WAVE");
    // In order: 16 bytes of format data, format 1 for plain PCM, 1 channel, the sample rate, bytes
    // per second, 2 bytes per sample frame and 16 bits per sample. Another channel count or sample
    // width would have to change the last three and the factors of 2 above as well.
    tag("fmt "), u32(16), u16(1), u16(1), u32(SoundClip::SampleRate), u32(SoundClip::SampleRate * 2), u16(2), u16(16);
    tag("data"), u32(dataBytes);
    // The cast keeps the two's complement bits, so a sample of -1 is stored as FF FF.
    for (std::int16_t s : clip.Samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace trevalo
