// The real sound output, through SDL's file-writing audio driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <thread>

#include "app/sound.h"
#include "assets/catalogue.h"

namespace trevalo {
namespace {

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

TEST(DeviceSound, ANewClipCutsOffTheOneStillPlaying)
{
    const auto file = std::filesystem::temp_directory_path() / ("trevalo-sound-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // Each buffer of 512 samples takes 100 ms to "play", so the click lasts four buffers (400 ms): the pop,
    // started 150 ms after it, cuts it off after one or two of them, with room to spare on a busy machine.
    setenv("SDL_DISKAUDIODELAY", "100", 1);
    const auto x1 = SoundX1().Samples, x2 = SoundX2().Samples;
    std::vector<std::int16_t> out;
    {
        DeviceSound sound;
        ASSERT_TRUE(sound.WaitUntilReady());
        sound.Play("X1");
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        sound.Play("X2");
        // Wait until the pop has been written whole and some silence after it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            out = ReadSamples(file);
            const auto pop = std::search(out.begin(), out.end(), x2.begin(), x2.end());
            if (pop != out.end() && out.end() - pop >= static_cast<long>(x2.size()) + 100) break;
        }
    }
    unsetenv("SDL_DISKAUDIODELAY");
    std::filesystem::remove(file);

    // The click starts somewhere after the leading silence ...
    const auto start = std::search(out.begin(), out.end(), x1.begin(), x1.begin() + 200);
    ASSERT_NE(start, out.end());
    // ... runs for a while, and is cut off by the pop, which then plays whole and is followed by silence.
    const auto cut = std::mismatch(start, out.end(), x1.begin(), x1.end()).first;
    const auto played = cut - start;
    EXPECT_GT(played, 200);
    EXPECT_LT(played, static_cast<long>(x1.size()));
    ASSERT_GE(out.end() - cut, static_cast<long>(x2.size()) + 100);
    EXPECT_TRUE(std::equal(x2.begin(), x2.end(), cut));
    EXPECT_TRUE(std::all_of(cut + x2.size(), cut + x2.size() + 100, [](std::int16_t s) { return s == 0; }));
}

TEST(DeviceSound, NoDeviceMeansSilence)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    DeviceSound sound;
    EXPECT_FALSE(sound.WaitUntilReady());
    sound.Play("X1");  // nothing happens, nothing fails
    sound.Play("unknown");
}

// A device that only notes what is done to it; its queue drains when the test says so.
struct FakeDevice : AudioDevice {
    std::atomic<int> opens{0}, closes{0};
    std::atomic<bool> queued{false};
    std::vector<std::int16_t> last;
    bool Open() override
    {
        ++opens;
        return true;
    }
    void Close() override { ++closes; }
    void Replace(const std::vector<std::int16_t>& samples) override
    {
        last = samples;
        queued = true;
    }
    bool Queued() override { return queued; }
};

bool Within(std::chrono::milliseconds limit, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(DeviceSound, TheDeviceClosesOnceDrainedAndAPlayOpensItAgainBeforeItReturns)
{
    auto owned = std::make_unique<FakeDevice>();
    FakeDevice& device = *owned;
    DeviceSound sound(std::move(owned));
    ASSERT_TRUE(sound.WaitUntilReady());
    EXPECT_EQ(device.opens, 1);
    // Nothing queued at the start: it closes.
    ASSERT_TRUE(Within(std::chrono::seconds(5), [&] { return !sound.DeviceOpen(); }));
    EXPECT_EQ(device.closes, 1);
    // A play opens the device and queues its clip before it returns.
    sound.Play("X1");
    EXPECT_EQ(device.opens, 2);
    EXPECT_EQ(device.last, SoundX1().Samples);
    EXPECT_TRUE(sound.DeviceOpen());
    // While samples are queued it stays open; once drained, it closes after the grace, not before.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(sound.DeviceOpen());
    const auto drained = std::chrono::steady_clock::now();
    device.queued = false;
    ASSERT_TRUE(Within(std::chrono::seconds(5), [&] { return !sound.DeviceOpen(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - drained, DeviceSound::DrainedGrace);
    EXPECT_EQ(device.closes, 2);
    // A play on an open device queues without opening; an unknown name does nothing.
    sound.Play("X2");
    sound.Play("X1");
    sound.Play("unknown");
    EXPECT_EQ(device.opens, 3);
    EXPECT_EQ(device.last, SoundX1().Samples);
}

}  // namespace
}  // namespace trevalo
