// An ad network that does only what a test tells it. Every view leaves a record of its unit, size,
// position and requests that outlives the view; a view loads when the test says so, optionally at
// another height than requested (as an adaptive banner may come back taller than its size said).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdNetwork.h"

class FakeAdView;

struct FakeAdRecord {
    std::string unitId;
    AdSize size;
    AdPosition position;
    std::vector<AdRequest> requests;
    bool shown = true;
    bool destroyed = false;
    FakeAdView* view = nullptr;  // null once the controller released the view
};

class FakeAdView : public AdView {
public:
    FakeAdView(std::shared_ptr<FakeAdRecord> record, float scale) : _record(std::move(record)), _scale(scale) { _record->view = this; }
    ~FakeAdView() override { _record->view = nullptr; }

    void LoadAd(const AdRequest& request) override { _record->requests.push_back(request); }
    void Show() override { _record->shown = true; }
    void Hide() override { _record->shown = false; }
    void Destroy() override { _record->destroyed = true; }
    float GetWidthInPixels() const override { return static_cast<float>(_record->size.width) * _scale; }
    float GetHeightInPixels() const override {
        return (_loadedHeight ? *_loadedHeight : static_cast<float>(_record->size.height)) * _scale;
    }

    // The ad arrives; its height in dp may differ from the requested size.
    void Load(std::optional<float> heightDp = std::nullopt) {
        _loadedHeight = heightDp;
        OnAdLoaded.Invoke();
    }

private:
    std::shared_ptr<FakeAdRecord> _record;
    float _scale;
    std::optional<float> _loadedHeight;
};

class FakeAdNetwork : public AdNetwork {
public:
    void Initialize(std::function<void()> onInitialized) override {
        ++initializeCalls;
        completeInitialization = std::move(onInitialized);
    }
    std::unique_ptr<AdView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override {
        auto record = std::make_shared<FakeAdRecord>();
        record->unitId = unitId;
        record->size = size;
        record->position = position;
        views.push_back(record);
        return std::make_unique<FakeAdView>(record, scale);
    }
    AdSize AnchoredAdaptiveSizeForFullWidth() const override { return adaptiveSize; }
    float DeviceScale() const override { return scale; }
    void SetMuted(bool muted) override { mutes.push_back(muted); }

    // Every view ever made, oldest first.
    std::vector<std::shared_ptr<FakeAdRecord>> views;
    AdSize adaptiveSize{411, 64};
    float scale = 2.625f;
    int initializeCalls = 0;
    std::function<void()> completeInitialization;
    std::vector<bool> mutes;
};
