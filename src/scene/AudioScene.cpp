/*
 * Chooses the folder the sounds come from, loads the clips into a new AudioController and routes
 * the loader's and the menus' sound hooks to it. Clips are loaded during Build, while Initialize
 * waits until the loader calls its hook.
 */
#include "scene/AudioScene.h"

#include <system_error>

#include "core/RegionsGenerator.h"
#include "engine/Object.h"
#include "engine/text/FontLibrary.h"
#include "menus/MenuController.h"
#include "quiz/AudioController.h"

std::filesystem::path AudioScene::SoundsFolder(const std::filesystem::path& editionFolder) {
    std::error_code ec;
    // The choice is made for the whole folder: an edition that brings only some sounds gets no
    // replacement for the others. The error code makes an unreadable path count as absent and not
    // throw.
    if (!editionFolder.empty() && std::filesystem::is_directory(editionFolder / "sounds", ec)) return editionFolder / "sounds";
    // The game's sounds sit next to its fonts.
    return engine::FontLibrary::FontDirectory().parent_path() / "sounds";
}

std::vector<std::string> AudioScene::MissingSounds(const std::filesystem::path& editionFolder) {
    std::filesystem::path folder = SoundsFolder(editionFolder);
    std::vector<std::string> missing;
    for (int i = 0; i < AudioController::SoundCount; ++i) {
        std::error_code ec;
        const char* name = AudioController::FileName(static_cast<AudioController::Sound>(i));
        // Checks the very folder that Build loads from, and reports a name that belongs to a
        // directory as missing too.
        if (!std::filesystem::is_regular_file(folder / name, ec)) missing.push_back(name);
    }
    return missing;
}

AudioScene AudioScene::Build(const std::filesystem::path& editionFolder, MenuController& menus, RegionsGenerator& loader) {
    AudioScene scene;
    scene.audio = engine::Object::Create("AudioController")->AddComponent<AudioController>();
    scene.audio->LoadClips(SoundsFolder(editionFolder));
    AudioController* audio = scene.audio;
    loader.hooks.AudioControllerInitialize = [audio] { audio->Initialize(); };
    menus.hooks.PlayChangeMenuAudio = [audio] { audio->PlayChangeMenuAudio(); };
    menus.hooks.PlayBackButtonAudio = [audio] { audio->PlayBackButtonAudio(); };
    return scene;
}
