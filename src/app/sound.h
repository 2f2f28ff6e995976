#pragma once
// Sound output: a clip starts at once and cuts off the one still playing.
#include <atomic>
#include <cstdint>
#include <map>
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

// One SDL audio device at 22,050 Hz, mono, 16 bit. The device is opened on a helper thread so that a
// slow or missing sound server never holds up the window; until it is open, and if it never opens,
// playing does nothing.
class SdlSound final : public SoundOutput {
public:
    SdlSound();
    ~SdlSound() override;
    void Play(const std::string& name) override;

    // Waits until the device has been opened or has failed; for tests.
    bool WaitUntilReady();

private:
    void Open();

    std::map<std::string, std::vector<std::int16_t>> clips_;
    std::atomic<std::uint32_t> device_{0};
    std::atomic<bool> settled_{false};
    std::thread opener_;
};

}  // namespace trevalo
