// What the game needs of an ad network: initialising it, banner views of an adaptive or a custom
// size placed at the bottom of the screen or at a point, ad requests with named extras, showing,
// hiding and destroying views, an event once a view has an ad, the device scale and muting.
// The ad code talks only to this interface, so tests can stand in a network of their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Event.h"

// A size in density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;
};

// Where a view goes: centred along the bottom of the screen, or with its top-left corner at a
// point given in dp from the screen's top-left corner.
struct AdPosition {
    bool anchoredBottom = true;
    int x = 0;
    int y = 0;

    static AdPosition Bottom() { return {}; }
    static AdPosition At(int x, int y) { return {false, x, y}; }
    bool operator==(const AdPosition&) const = default;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

class AdView {
public:
    virtual ~AdView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The view leaves the screen for good; it may be released afterwards.
    virtual void Destroy() = 0;
    virtual float GetWidthInPixels() const = 0;
    virtual float GetHeightInPixels() const = 0;

    // Raised on the frame loop once an ad has loaded into the view.
    engine::Event<> OnAdLoaded;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Calls onInitialized on the frame loop once the network is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual std::unique_ptr<AdView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) = 0;
    // The anchored adaptive banner size for the full screen width in portrait.
    virtual AdSize AnchoredAdaptiveSizeForFullWidth() const = 0;
    // Screen pixels per dp.
    virtual float DeviceScale() const = 0;
    virtual void SetMuted(bool muted) = 0;
};
