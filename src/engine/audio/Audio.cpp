#include "engine/audio/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
struct AudioState {
    std::atomic<bool> open{false};
    // Opening in the background: the worker, whether it finished, and what it would have logged.
    std::thread opener;
    std::atomic<bool> openerDone{false};
    std::string openerWarning;
    bool triedAndFailed = false;
    bool ownsSubsystem = false;
    bool muted = false;
    int played = 0;
    std::string lastName;
    Event<const AudioClip&, float> playedEvent;
    ~AudioState() {
        if (opener.joinable()) opener.join();
    }
};

AudioState& State() {
    static AudioState state;
    return state;
}

#ifndef __EMSCRIPTEN__
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// Without a sound card ALSA prints its own errors (eight lines) before SDL says the device did
// not open, which the game reports in one line of its own. SDL loads libasound itself, so its
// error handler is set through the same library, whenever that library is there.
void QuietAlsaErrors() {
#ifdef __EMSCRIPTEN__
    // A browser has no ALSA, and loading a library there ends the page.
#else
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;  // kept open: the handler must outlive SDL's use of the library
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
#endif
}

// Opens the device; the warning to log when it cannot (empty when it opened).
std::string OpenDevice(AudioState& s) {
    QuietAlsaErrors();
    if (!(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            s.triedAndFailed = true;
            return std::string("No sound: the audio system did not start (") + SDL_GetError() + "); running silently.";
        }
        s.ownsSubsystem = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The subsystem stays up until Close: shutting it down now would wait for its device
        // watcher, on every start of a machine without sound.
        s.triedAndFailed = true;
        return std::string("No sound: the audio device did not open (") + Mix_GetError() + "); running silently.";
    }
    Mix_AllocateChannels(16);
    s.open = true;
    return {};
}

// Takes in the background opening once it finished (main thread): its warning is logged here.
void SettleOpener(AudioState& s, bool wait) {
    if (!s.opener.joinable() || (!wait && !s.openerDone)) return;
    s.opener.join();
    if (!s.openerWarning.empty()) Log::Warning(s.openerWarning);
    s.openerWarning.clear();
}
}  // namespace

bool Audio::Open() {
    AudioState& s = State();
    SettleOpener(s, true);
    if (s.open) return true;
    if (s.triedAndFailed) return false;
    std::string warning = OpenDevice(s);
    if (!warning.empty()) Log::Warning(warning);
    return s.open;
}

void Audio::OpenInBackground() {
    AudioState& s = State();
    if (s.opener.joinable() || s.open || s.triedAndFailed) return;
    s.openerDone = false;
    s.opener = std::thread([&s] {
        s.openerWarning = OpenDevice(s);
        s.openerDone = true;
    });
}

void Audio::Close() {
    AudioState& s = State();
    SettleOpener(s, true);
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (s.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.ownsSubsystem = false;
    s.triedAndFailed = false;
}

bool Audio::IsOpen() {
    AudioState& s = State();
    SettleOpener(s, false);
    return s.open;
}

void Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    AudioState& s = State();
    if (!clip || s.muted) return;
    volume = std::fmax(0.f, std::fmin(1.f, volume));
    ++s.played;
    s.lastName = clip->Name();
    SettleOpener(s, false);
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
    // Muting cuts off sounds already playing; unmuting does not bring them back.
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
