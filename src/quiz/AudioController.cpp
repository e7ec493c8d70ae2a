/*
 * Keeps the clips and players in two arrays indexed by the enum value and fires them as one-shots.
 * The clips have to arrive first, through LoadClips or SetClip, because Initialize copies each
 * clip pointer into its player; a clip set afterwards is not heard until Initialize runs again.
 * Play then depends on the on/off flag, which Initialize takes from the preference store.
 */
#include "quiz/AudioController.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "platform/PreferenceStore.h"

AudioController::~AudioController() {
    // Cleared only while it still points here, so destroying an older controller does not drop a
    // newer one that registered itself in Awake.
    if (Instance == this) Instance = nullptr;
}

const char* AudioController::FileName(Sound sound) {
    switch (sound) {
        case Sound::ChangeMenu: return "menu_change.wav";
        case Sound::ChangeButtonActivity: return "button_activity.wav";
        case Sound::BackButton: return "back_button.wav";
        case Sound::Correct: return "correct.wav";
        case Sound::Incorrect: return "wrong.wav";
        case Sound::EndOfLevel: return "end_of_level.wav";
        case Sound::EndOfLevelHighScore: return "end_of_level_high_score.wav";
        case Sound::ClickRegion: return "region_tap.wav";
        case Sound::Scroller: return "scroller_page.wav";
        case Sound::SmallButtonClick: return "small_button_click.wav";
    }
    return "";
}

float AudioController::Volume(Sound sound) {
    switch (sound) {
        case Sound::BackButton: return 0.5f;
        case Sound::EndOfLevel:
        case Sound::EndOfLevelHighScore: return 1.5f;
        case Sound::Scroller: return 0.2f;
        default: return 1;
    }
}

void AudioController::LoadClips(const std::filesystem::path& folder) {
    for (int i = 0; i < SoundCount; ++i) {
        auto sound = static_cast<Sound>(i);
        std::filesystem::path file = folder / FileName(sound);
        // The stem becomes the clip's name: correct.wav loads as "correct".
        SetClip(sound, engine::AudioClip::Load(file, file.stem().string()));
    }
}

void AudioController::SetClip(Sound sound, std::shared_ptr<engine::AudioClip> clip) {
    _clips[static_cast<std::size_t>(sound)] = std::move(clip);
}

void AudioController::Initialize() {
    for (int i = 0; i < SoundCount; ++i) {
        auto sound = static_cast<Sound>(i);
        // Its slot keeps a default Player with a null clip, which Play skips.
        if (sound == Sound::SmallButtonClick) continue;
        _players[static_cast<std::size_t>(i)] = Player{_clips[static_cast<std::size_t>(i)], Volume(sound)};
    }
    _hasPlayers = true;
    // Going through the setter passes the stored choice on to MuteAds as well, if that is already
    // set.
    SetIsSoundOn(platform::PreferenceStore::Current().GetInt(SoundEnabledKey, 1) != 0);
}

void AudioController::SetIsSoundOn(bool isOn) {
    // Changes the flag in memory only; nothing is written to the preference store here.
    _isSoundOn = isOn;
    if (MuteAds) MuteAds(!isOn);
}

void AudioController::Play(Sound sound) {
    if (!_isSoundOn || !_hasPlayers) return;
    const Player& player = _players[static_cast<std::size_t>(sound)];
    // The mixer's one-shot volume tops out at 1; the louder fanfares are as loud as it goes.
    if (player.clip) engine::Audio::PlayOneShot(player.clip, player.volume);
}
