#include "app/sound.h"

#include <SDL.h>

#include <chrono>

#include "assets/catalogue.h"

namespace trevalo {

SdlSound::SdlSound()
{
    clips_["X1"] = SoundX1().Samples;
    clips_["X2"] = SoundX2().Samples;
    opener_ = std::thread([this] { Open(); });
}

SdlSound::~SdlSound()
{
    if (opener_.joinable()) opener_.join();
    if (const SDL_AudioDeviceID device = device_.load()) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Open()
{
    // SDL would otherwise take SIGTERM and SIGINT for itself and the program would ignore them: a desktop
    // logging out, or Ctrl+C in a terminal, could no longer end it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = SoundClip::SampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = nullptr;  // queued audio
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device != 0) {
            SDL_PauseAudioDevice(device, 0);
            device_ = device;
        }
    }
    settled_ = true;
}

bool SdlSound::WaitUntilReady()
{
    while (!settled_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return device_ != 0;
}

void SdlSound::Play(const std::string& name)
{
    const SDL_AudioDeviceID device = device_.load();
    const auto clip = clips_.find(name);
    if (device == 0 || clip == clips_.end()) return;
    // Under the device lock the old clip is dropped and the new one queued in one step.
    SDL_LockAudioDevice(device);
    SDL_ClearQueuedAudio(device);
    SDL_QueueAudio(device, clip->second.data(), static_cast<Uint32>(clip->second.size() * sizeof(std::int16_t)));
    SDL_UnlockAudioDevice(device);
}

}  // namespace trevalo
