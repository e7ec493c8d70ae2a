// The menu framework's calls into the sound, consent, ads and store-capture code that is built on
// top of it. Each member is named after the operation it stands for; an unset member does
// nothing, so the menus run (and start up straight into the start menu) before those parts exist.
#pragma once

#include <functional>
#include <optional>

#include "engine/Routine.h"

struct MenuHooks {
    // AudioController.PlayChangeMenuAudio and PlayBackButtonAudio.
    std::function<void()> PlayChangeMenuAudio;
    std::function<void()> PlayBackButtonAudio;
    // GameController.InitializeScrollers: prepares every paging scroll view after loading.
    std::function<void()> InitializeScrollers;
    // AdPersonalizationMenu.IsShowPersonalizedAds; unset reads as answered.
    std::function<std::optional<bool>()> GetIsShowPersonalizedAds;
    std::function<void(bool)> SetIsShowPersonalizedAds;
    // GameController.WaitForRequiresConsent and GameController.requiresConsent (unset: false).
    std::function<engine::Routine()> WaitForRequiresConsent;
    std::function<bool()> RequiresConsent;
    // AdController.Initialize.
    std::function<void()> AdControllerInitialize;
    // AutoPlayController.StartAppPreviewRecordings1, for store-capture builds: the flow the build
    // was made for (the command line chooses it).
    std::function<void()> StartAppPreviewRecordings1;
    // AutoPlayController.ResetRegionBlocks: the region selection menu's entry while store capture plays.
    std::function<void()> ResetRegionBlocks;
};
