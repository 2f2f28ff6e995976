#pragma once
// Sound output: a clip starts at once and cuts off the one still playing. Between sounds no audio device
// is open, so an idle program wakes nothing.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace trevalo {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the named built-in clip ("X1", "X2") and returns at once. Failures are ignored.
    virtual void Play(const std::string& name) = 0;
};

// One audio device, as DeviceSound drives it; every call comes under DeviceSound's lock.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Opens the device and starts it playing what is queued; false when there is none. Only while closed.
    virtual bool Open() = 0;
    virtual void Close() = 0;  // only while open
    // Drops whatever is queued and queues these samples, in one step, so a new clip cuts off the old.
    virtual void Replace(const std::vector<std::int16_t>& samples) = 0;
    // Whether samples are still queued.
    virtual bool Queued() = 0;
};

// SDL's audio: 22,050 Hz, mono, 16 bit, queued. The audio subsystem starts at the first opening.
class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override;
    bool Open() override;
    void Close() override;
    void Replace(const std::vector<std::int16_t>& samples) override;
    bool Queued() override;

private:
    bool started_ = false;  // the audio subsystem
    std::uint32_t device_ = 0;
};

// The program's sound. The device is first opened on a helper thread, so that a slow or missing sound
// server never holds up the window; until then, and if it never opens, playing does nothing. Once the
// queue has drained, and after a grace for the device's own buffer to play out, the helper closes the
// device: SDL keeps feeding a paused device silence, so pausing would not let the program sleep. The
// next play opens it again and queues its clip before it returns.
class DeviceSound final : public SoundOutput {
public:
    // How long the queue stays empty before the device closes.
    static constexpr std::chrono::milliseconds DrainedGrace{250};

    explicit DeviceSound(std::unique_ptr<AudioDevice> device = std::make_unique<SdlAudioDevice>());
    ~DeviceSound() override;
    void Play(const std::string& name) override;

    // Waits until the first opening has succeeded or failed; true when a device opened. For tests.
    bool WaitUntilReady();
    // Whether the device is open now.
    bool DeviceOpen();

private:
    void Helper();

    std::map<std::string, std::vector<std::int16_t>> clips_;
    std::unique_ptr<AudioDevice> device_;
    std::mutex lock_;
    std::condition_variable wake_;  // the helper: something to do
    std::condition_variable settledChanged_;
    std::atomic<bool> settled_{false};  // the first opening is over
    bool available_ = false;            // it succeeded: later plays may open the device
    bool open_ = false;
    bool stopping_ = false;
    std::optional<std::chrono::steady_clock::time_point> drainedSince_;
    std::thread helper_;
};

}  // namespace trevalo
