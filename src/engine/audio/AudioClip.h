// A sound loaded from a WAV or OGG file, ready to be played by Audio. A clip keeps its name even
// when the sound device is not open, so the game can ask for it and tests can see that it did.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    // Null (and an error in the log) when the file is missing or not a sound.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name = {});

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    // The decoded samples for the mixer; null while no device is open.
    void* Chunk() const { return _chunk; }
    // Decodes the file for the mixer once a device is open; false if it cannot be decoded.
    bool Decode() const;

private:
    AudioClip() = default;
    std::string _name;
    std::filesystem::path _file;
    mutable void* _chunk = nullptr;
    mutable bool _decodeFailed = false;
};

}  // namespace engine
