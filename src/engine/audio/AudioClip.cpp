/*
 * Loads sound files as clips and decodes them for the mixer at most once successfully. With a
 * device open, Load decodes at once and rejects a bad file; otherwise decoding waits until Decode
 * is called with a device open.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <system_error>

#include "engine/Log.h"
#include "engine/audio/Audio.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Error("Sound file not found: " + file.string());
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_file = file;
    clip->_name = name.empty() ? file.stem().string() : std::move(name);
    if (Audio::IsOpen() && !clip->Decode()) return nullptr;
    return clip;
}

bool AudioClip::Decode() const {
    if (_chunk) return true;
    // A closed device is not remembered as a failure, so decoding can still succeed later; a bad
    // file is remembered and logged once.
    if (_decodeFailed || !Audio::IsOpen()) return false;
    _chunk = Mix_LoadWAV(_file.string().c_str());
    if (!_chunk) {
        _decodeFailed = true;
        Log::Error("Not a sound file: " + _file.string() + " (" + Mix_GetError() + ")");
        return false;
    }
    return true;
}

AudioClip::~AudioClip() {
    if (_chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(_chunk));
}

}  // namespace engine
