#include "engine/audio/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
struct AudioState {
    bool open = false;
    bool triedAndFailed = false;
    bool ownsSubsystem = false;
    bool muted = false;
    int played = 0;
    std::string lastName;
    Event<const AudioClip&, float> playedEvent;
};

AudioState& State() {
    static AudioState state;
    return state;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints its own errors (eight lines) before SDL says the device did
// not open, which the game reports in one line of its own. SDL loads libasound itself, so its
// error handler is set through the same library, whenever that library is there.
void QuietAlsaErrors() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;  // kept open: the handler must outlive SDL's use of the library
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
}
}  // namespace

bool Audio::Open() {
    AudioState& s = State();
    if (s.open) return true;
    if (s.triedAndFailed) return false;
    QuietAlsaErrors();
    if (!(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("No sound: the audio system did not start (") + SDL_GetError() + "); running silently.");
            s.triedAndFailed = true;
            return false;
        }
        s.ownsSubsystem = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No sound: the audio device did not open (") + Mix_GetError() + "); running silently.");
        if (s.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.ownsSubsystem = false;
        s.triedAndFailed = true;
        return false;
    }
    Mix_AllocateChannels(16);
    s.open = true;
    return true;
}

void Audio::Close() {
    AudioState& s = State();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (s.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.ownsSubsystem = false;
    s.triedAndFailed = false;
}

bool Audio::IsOpen() { return State().open; }

void Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    AudioState& s = State();
    if (!clip || s.muted) return;
    volume = std::fmax(0.f, std::fmin(1.f, volume));
    ++s.played;
    s.lastName = clip->Name();
    if (s.open && clip->Decode()) {
        auto* chunk = static_cast<Mix_Chunk*>(clip->Chunk());
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
    s.playedEvent.Invoke(*clip, volume);
}

bool Audio::Muted() { return State().muted; }

void Audio::SetMuted(bool muted) {
    State().muted = muted;
    if (muted && State().open) Mix_HaltChannel(-1);
}

int Audio::PlayedCount() { return State().played; }
const std::string& Audio::LastPlayedName() { return State().lastName; }

void Audio::ResetPlayedCount() {
    State().played = 0;
    State().lastName.clear();
}

Event<const AudioClip&, float>& Audio::Played() { return State().playedEvent; }

}  // namespace engine
