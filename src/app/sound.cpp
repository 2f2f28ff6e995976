#include "app/sound.h"

#include <SDL.h>

#include "assets/catalogue.h"

namespace trevalo {

SdlAudioDevice::~SdlAudioDevice()
{
    if (device_) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open()
{
    if (!started_) {
        // SDL would otherwise take SIGTERM and SIGINT for itself and the program would ignore them: a
        // desktop logging out, or Ctrl+C in a terminal, could no longer end it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        started_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = SoundClip::SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = nullptr;  // queued audio
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close()
{
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlAudioDevice::Replace(const std::vector<std::int16_t>& samples)
{
    // Under the device lock the old clip is dropped and the new one queued in one step.
    SDL_LockAudioDevice(device_);
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    SDL_UnlockAudioDevice(device_);
}

bool SdlAudioDevice::Queued() { return SDL_GetQueuedAudioSize(device_) > 0; }

DeviceSound::DeviceSound(std::unique_ptr<AudioDevice> device) : device_(std::move(device))
{
    clips_["X1"] = SoundX1().Samples;
    clips_["X2"] = SoundX2().Samples;
    helper_ = std::thread([this] { Helper(); });
}

DeviceSound::~DeviceSound()
{
    {
        const std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    helper_.join();
    if (open_) device_->Close();
}

void DeviceSound::Helper()
{
    // The first opening, which may wait for a sound server. Nothing else touches the device until it
    // has settled.
    const bool opened = device_->Open();
    std::unique_lock<std::mutex> hold(lock_);
    available_ = open_ = opened;
    drainedSince_.reset();
    settled_ = true;
    settledChanged_.notify_all();
    // Then, while the device is open, a look every so often; closed, it sleeps until a play opens it.
    constexpr std::chrono::milliseconds LookEvery{50};
    while (!stopping_) {
        if (!open_) {
            wake_.wait(hold);
            continue;
        }
        wake_.wait_for(hold, LookEvery);
        if (!open_ || stopping_) continue;
        const auto now = std::chrono::steady_clock::now();
        if (device_->Queued()) drainedSince_.reset();
        else if (!drainedSince_) drainedSince_ = now;
        else if (now - *drainedSince_ >= DrainedGrace) {
            device_->Close();
            open_ = false;
        }
    }
}

bool DeviceSound::WaitUntilReady()
{
    std::unique_lock<std::mutex> hold(lock_);
    settledChanged_.wait(hold, [this] { return settled_.load(); });
    return available_;
}

bool DeviceSound::DeviceOpen()
{
    const std::lock_guard<std::mutex> hold(lock_);
    return open_;
}

void DeviceSound::Play(const std::string& name)
{
    const auto clip = clips_.find(name);
    if (clip == clips_.end()) return;
    // Until the first opening has settled, nothing plays; the click is not waited for.
    if (!settled_) return;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (!available_) return;
        if (!open_) {
            if (!device_->Open()) return;
            open_ = true;
        }
        device_->Replace(clip->second);
        drainedSince_.reset();
    }
    wake_.notify_all();
}

}  // namespace trevalo
