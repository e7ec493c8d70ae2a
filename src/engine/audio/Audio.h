// Sound playback: one-shot sounds with a volume, and a global mute. It opens the sound device
// through the mixer; when the device cannot be opened it says so once in the log and the game
// goes on silently. Every sound the game plays is counted and announced, device or not, so tests
// can check that a sound played, or did not.
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"

namespace engine {

class AudioClip;

class Audio {
public:
    // Opens the device; safe to call more than once. False when running silently.
    static bool Open();
    // Opens the device on a worker, so that a start never waits for it (a machine without sound
    // can take a tenth of a second to say so). Sounds played before it is open are counted but
    // not heard; Open and Close wait for the worker.
    static void OpenInBackground();
    static void Close();
    static bool IsOpen();

    // Plays the clip once at a volume of 0..1; nothing while muted or for a null clip.
    static void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);

    static bool Muted();
    static void SetMuted(bool muted);

    // Sounds played since the start (or the last reset), and the name of the latest one.
    static int PlayedCount();
    static const std::string& LastPlayedName();
    static void ResetPlayedCount();
    // Raised for every sound played, with its clip and volume.
    static Event<const AudioClip&, float>& Played();
};

}  // namespace engine
