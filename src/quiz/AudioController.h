// Every sound of the game: one clip per sound, set by the scene, and one player per sound made
// when the content is loaded. A sound plays once, at its own volume, and only while the sound is
// on; switching it off also mutes the advertisements.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Component.h"

namespace engine {
class AudioClip;
}

class AudioController : public engine::Component {
public:
    enum class Sound {
        ChangeMenu,
        ChangeButtonActivity,
        BackButton,
        Correct,
        Incorrect,
        EndOfLevel,
        EndOfLevelHighScore,
        ClickRegion,
        Scroller,
        SmallButtonClick,  // supplied by the scene, played by no one
    };
    static constexpr int SoundCount = 10;

    static inline AudioController* Instance = nullptr;
    ~AudioController() override;

    // The file of each sound inside a sounds folder.
    static const char* FileName(Sound sound);
    // Loads every clip of a sounds folder; a missing file leaves its sound silent.
    void LoadClips(const std::filesystem::path& folder);
    void SetClip(Sound sound, std::shared_ptr<engine::AudioClip> clip);

    // Makes the players and reads whether sound is on ("isSoundEnabled", on unless stored 0).
    void Initialize();

    bool IsSoundOn() const { return _isSoundOn; }
    void SetIsSoundOn(bool isOn);
    // The ad network's mute, once its SDK is up; unset until the ads exist.
    std::function<void(bool muted)> MuteAds;

    void PlayChangeMenuAudio() { Play(Sound::ChangeMenu); }
    void PlayChangeButtonActivityAudio() { Play(Sound::ChangeButtonActivity); }
    void PlayBackButtonAudio() { Play(Sound::BackButton); }
    void PlayCorrectAudio() { Play(Sound::Correct); }
    void PlayIncorrectAudio() { Play(Sound::Incorrect); }
    void PlayEndOfLevelAudio() { Play(Sound::EndOfLevel); }
    void PlayEndOfLevelHighScoreAudio() { Play(Sound::EndOfLevelHighScore); }
    void PlayClickRegionAudio() { Play(Sound::ClickRegion); }
    void PlayScrollerAudio() { Play(Sound::Scroller); }

    static constexpr const char* SoundEnabledKey = "isSoundEnabled";

protected:
    void Awake() override { Instance = this; }

private:
    struct Player {
        std::shared_ptr<engine::AudioClip> clip;
        float volume = 1;
    };
    static float Volume(Sound sound);
    void Play(Sound sound);

    std::array<std::shared_ptr<engine::AudioClip>, SoundCount> _clips;
    std::array<Player, SoundCount> _players;
    bool _hasPlayers = false;
    bool _isSoundOn = true;
};
