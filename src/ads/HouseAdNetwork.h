// The ad network of the desktop game: it shows the edition's own house advertisements, pictures
// shipped with the edition. Each view is an object on the network's own canvas in front of the
// menus, sized and placed in screen pixels the way a device's ad views are, showing the house
// picture whose shape suits it best, fitted in and framed by the picture's own edge colour. A
// view "loads" on the frame after its request and raises its loaded event on the frame loop.
// House ads are decoration: a tap on one opens nothing. An ad may come drawn in several languages;
// the views show it in the language the network is set to, the player's.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdNetwork.h"
#include "engine/Component.h"

namespace engine {
class Sprite;
namespace ui {
class Canvas;
}
}  // namespace engine

class HouseAdNetwork : public engine::Component, public AdNetwork {
public:
    // One advertisement: its picture, and the same drawn in other languages, by language name.
    struct HouseAd {
        std::shared_ptr<engine::Sprite> picture;
        std::map<std::string, std::shared_ptr<engine::Sprite>> inLanguage;
        // The picture in that language, else the ad's own.
        const std::shared_ptr<engine::Sprite>& In(const std::string& language) const;
    };

    explicit HouseAdNetwork(std::vector<HouseAd> ads);
    ~HouseAdNetwork() override;

    // The ads an edition lists in its "houseAds" setting: paths separated by blanks, each a PNG
    // file directly inside sprites/ads; beside "X.png", "X_German.png" is the same ad in German
    // (any language name after the underscore). Entries that point elsewhere or are no readable
    // picture are left out with a warning.
    static std::vector<HouseAd> EditionPictures(const std::filesystem::path& editionFolder, const std::string& houseAds);

    // The language the views show their ads in; loaded views change to it at once.
    void SetLanguage(std::string language);
    const std::string& Language() const { return _language; }
    // The name of the picture a view shows, empty when it shows none.
    std::string ShownPictureName(const AdView* view) const;

    void Initialize(std::function<void()> onInitialized) override;
    std::unique_ptr<AdView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;
    AdSize AnchoredAdaptiveSizeForFullWidth() const override;
    float DeviceScale() const override;
    void SetMuted(bool muted) override { _isMuted = muted; }

    bool IsMuted() const { return _isMuted; }
    bool IsInitialized() const { return _isInitialized; }
    // The extras of the most recent request of any view.
    const AdRequest& LastRequest() const { return _lastRequest; }
    int RequestCount() const { return _requestCount; }
    // Whether a view of this network is on screen with its picture (shown, loaded, not destroyed).
    bool IsShowingAd(const AdView* view) const;

    static constexpr int CanvasSortingOrder = 60;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    class View;
    struct Registry;
    const HouseAd* AdFor(float aspect);

    std::vector<HouseAd> _ads;
    std::string _language;
    std::shared_ptr<Registry> _registry;
    engine::ui::Canvas* _canvas = nullptr;
    std::vector<std::function<void()>> _pendingInitialized;
    long long _initializeFrame = -1;
    bool _isInitialized = false;
    bool _isMuted = false;
    AdRequest _lastRequest;
    int _requestCount = 0;
    int _picturesShown = 0;
};
