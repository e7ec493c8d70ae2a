// Sound playback as the game sees it: one-shot sounds counted and announced, mute, missing or
// broken files, and a sound device that cannot open (the game goes on silently).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

using namespace engine;

namespace {

// A 0.1 s mono 16-bit WAV of silence.
void WriteWav(const std::filesystem::path& file) {
    const std::uint32_t rate = 22050, samples = rate / 10, dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::string silence(dataBytes, '\0');
    out.write(silence.data(), dataBytes);
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : folder(std::filesystem::temp_directory_path() / ("geoquiz-audio-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        WriteWav(folder / "correct.wav");
        std::ofstream(folder / "broken.wav") << "not a sound";
        Log::SetEcho(false);
        Log::ClearRecent();
        Audio::ResetPlayedCount();
        Audio::SetMuted(false);
    }
    ~AudioTest() override {
        Audio::Close();
        Audio::SetMuted(false);
        Log::SetEcho(true);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

}  // namespace

TEST_F(AudioTest, OneShotSoundsAreCountedAndAnnouncedUnlessMuted) {
    // Given the dummy sound device and a loaded sound
    ASSERT_TRUE(Audio::Open());
    auto clip = AudioClip::Load(folder / "correct.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "correct");
    std::string heard;
    float heardVolume = 0;
    auto id = Audio::Played().Add([&](const AudioClip& c, float volume) {
        heard = c.Name();
        heardVolume = volume;
    });

    // When it plays at a volume above the range, then muted, then without a clip
    Audio::PlayOneShot(clip, 1.5f);
    Audio::SetMuted(true);
    Audio::PlayOneShot(clip);
    Audio::SetMuted(false);
    Audio::PlayOneShot(nullptr);

    // Then exactly one sound played, at full volume
    EXPECT_EQ(Audio::PlayedCount(), 1);
    EXPECT_EQ(Audio::LastPlayedName(), "correct");
    EXPECT_EQ(heard, "correct");
    EXPECT_FLOAT_EQ(heardVolume, 1);
    Audio::Played().Remove(id);
}

TEST_F(AudioTest, MissingAndBrokenFilesGiveNoClipAndAnError) {
    ASSERT_TRUE(Audio::Open());
    EXPECT_EQ(AudioClip::Load(folder / "absent.wav"), nullptr);
    EXPECT_EQ(AudioClip::Load(folder / "broken.wav"), nullptr);
    int errors = 0;
    for (const LogEntry& e : Log::Recent()) errors += e.type == LogType::Error;
    EXPECT_EQ(errors, 2);
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilentlyAndStillCountsItsSounds) {
    // Given a sound driver that does not exist
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    bool opened = Audio::Open();
    if (previous) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");

    // Then opening fails with one warning, and playing still works as far as the game can tell
    EXPECT_FALSE(opened);
    EXPECT_FALSE(Audio::IsOpen());
    ASSERT_FALSE(Log::Recent().empty());
    EXPECT_EQ(Log::Recent().back().type, LogType::Warning);
    auto clip = AudioClip::Load(folder / "correct.wav");
    ASSERT_TRUE(clip);
    Audio::PlayOneShot(clip);
    EXPECT_EQ(Audio::PlayedCount(), 1);
}

TEST_F(AudioTest, OpeningInTheBackgroundSettlesToTheSameAnswerWithItsWarningLoggedOnce) {
    // With the dummy device: a sound loaded before the device is open still plays once it is
    auto early = AudioClip::Load(folder / "correct.wav");
    Audio::OpenInBackground();
    ASSERT_TRUE(early);
    EXPECT_TRUE(Audio::Open()) << "waits for the worker";
    Audio::PlayOneShot(early);
    EXPECT_EQ(Audio::PlayedCount(), 1);
    EXPECT_TRUE(early->Decode());
    Audio::Close();

    // Without a device: the worker's warning is logged once, on the main thread
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::ClearRecent();
    Audio::OpenInBackground();
    bool opened = Audio::Open();
    if (previous) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(opened);
    int warnings = 0;
    for (const LogEntry& e : Log::Recent()) warnings += e.type == LogType::Warning;
    EXPECT_EQ(warnings, 1);
}
