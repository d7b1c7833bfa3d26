#include "engine/platform/SdlAudioBackend.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AudioMixer.h"

namespace engine {

struct SdlAudioBackend::Impl {
    const AudioSystem* system = nullptr;
    SDL_AudioDeviceID device = 0;
    std::unique_ptr<AudioMixer> mixer;
    // Set while a successful SDL_InitSubSystem still has to be matched by a quit.
    bool subsystem = false;

    static void Callback(void* user, Uint8* stream, int bytes) {
        auto* self = static_cast<Impl*>(user);
        // A stereo float frame takes 8 bytes, so a buffer of 8192 bytes asks the mixer for 1024
        // frames.
        self->mixer->Pull(*self->system, reinterpret_cast<float*>(stream),
                          bytes / static_cast<int>(2 * sizeof(float)));
    }
};

SdlAudioBackend::SdlAudioBackend() : impl_(std::make_unique<Impl>()) {}
SdlAudioBackend::~SdlAudioBackend() {
    Close();
}

bool SdlAudioBackend::SoundServerOrCardPresent() {
#ifdef __EMSCRIPTEN__
    // The page's Web Audio.
    return true;
#endif
    namespace fs = std::filesystem;
    std::error_code ec;
    // A driver the player chose is theirs to get right.
    if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen && *chosen) return true;
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        const fs::path dir(run);
        if (fs::exists(dir / "pulse" / "native", ec) || fs::exists(dir / "pipewire-0", ec)) return true;
    }
    // ALSA's devices: a card has a control device under /dev/snd.
    for (const auto& entry : fs::directory_iterator("/dev/snd", ec))
        if (entry.path().filename().string().starts_with("controlC")) return true;
    return false;
}

bool SdlAudioBackend::Open(const AudioSystem& system) {
    // Without a card or a sound server SDL's ALSA driver prints a page of errors before it
    // gives up; the audio system's one line says the same.
    if (!SoundServerOrCardPresent()) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: SDL audio does not start: ") + SDL_GetError());
        return false;
    }
    impl_->subsystem = true;
    impl_->system = &system;
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Impl::Callback;
    want.userdata = impl_.get();
    impl_->mixer = std::make_unique<AudioMixer>(want.freq);
    // No changes allowed: SDL converts to whatever the device wants, and the mixer's rate holds.
    impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!impl_->device) {
        Log::Info(std::string("Audio: no sound device: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_PauseAudioDevice(impl_->device, 0);
    Log::Info(std::string("Audio: playing through ") + SDL_GetCurrentAudioDriver());
    return true;
}

// Clearing both fields makes a repeated call do nothing, as when the destructor follows an
// explicit Close.
void SdlAudioBackend::Close() {
    if (impl_->device) SDL_CloseAudioDevice(impl_->device);  // waits for the callback to return
    impl_->device = 0;
    if (impl_->subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    impl_->subsystem = false;
}

}  // namespace engine
