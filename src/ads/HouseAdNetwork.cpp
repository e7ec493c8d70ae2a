/*
 * Shows the edition's own pictures as ads, on a canvas that belongs to this component. The network
 * owns a Registry that lists the live views, and the views hold it weakly, so either side can go
 * first. Initialisation and ad requests are only noted when made; Update answers them on a later
 * frame, placing the views, choosing a picture of matching shape and raising the loaded event.
 * Awake has to run before views are created or Update is called, because it makes the registry and
 * finds the canvas.
 */
#include "ads/HouseAdNetwork.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <unordered_map>

#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/DeviceInfo.h"

namespace {

// Pictures within this much of the best shape take turns.
constexpr float ShapeTolerance = 0.1f;
// A picture whose shape differs more than this from its view is framed by its edge colour.
constexpr float FrameTolerance = 0.02f;

// The logarithm treats too wide and too narrow alike: shapes 2 and 1 are 0.69 apart in either
// order. A distance of 0.1 is a ratio of about 1.105. Both shapes must be above zero.
float ShapeDistance(float a, float b) { return std::fabs(std::log(a / b)); }

// The colour at the middle of the picture's left edge, where rounded corners do not reach.
engine::Color EdgeColour(const engine::Sprite& sprite) {
    const std::vector<std::uint8_t>& pixels = sprite.Pixels();
    // Four bytes per pixel, row by row: for a 320 x 50 picture this is 25 * 320 * 4 = 32000, the
    // first pixel of row 25.
    std::size_t at = static_cast<std::size_t>(sprite.Height() / 2) * static_cast<std::size_t>(sprite.Width()) * 4;
    // Missing pixels or a mostly transparent edge give no colour, so the frame stays invisible.
    if (pixels.size() < at + 4 || pixels[at + 3] < 128) return engine::Color::Clear();
    return engine::Color::FromBytes(pixels[at], pixels[at + 1], pixels[at + 2]);
}

}  // namespace

// What the network and its views share. The view pointers are not owned: a view enters itself when
// built and leaves in Destroy, which its destructor also calls.
struct HouseAdNetwork::Registry {
    HouseAdNetwork* network = nullptr;
    std::vector<View*> views;
    // Edge colours by picture: a picture is decoded for its colour once, not at every showing.
    std::unordered_map<std::uint64_t, engine::Color> edgeColours;
    // Compares addresses without following the pointer, so Update can ask about a view that has
    // left the list during its loop.
    bool Contains(const View* view) const { return std::find(views.begin(), views.end(), view) != views.end(); }
    // Found by the picture's id, so views that show the same picture share one entry. A clear
    // result is stored as well and not worked out again.
    engine::Color EdgeColourOf(const engine::Sprite& picture) {
        auto found = edgeColours.find(picture.Id());
        if (found != edgeColours.end()) return found->second;
        return edgeColours.emplace(picture.Id(), EdgeColour(picture)).first->second;
    }
};

// One ad on the canvas: a frame object with the picture as its child. Its object is active only
// while the view is shown, loaded and not destroyed, and Refresh applies that after a change.
class HouseAdNetwork::View : public AdView {
public:
    View(std::shared_ptr<Registry> registry, AdSize size, AdPosition position) : _registry(registry), _size(size), _position(position) {
        // Without a registry, before Awake or after OnDestroy, the view starts out destroyed: it
        // has no object, ignores requests, and measures itself with a scale of 1.
        if (!registry) {
            _destroyed = true;
            return;
        }
        engine::Object* parent = &registry->network->GetObject();
        _object = engine::Object::CreateRect("HouseAdView", parent);
        _frame = _object->AddComponent<engine::ui::Image>();
        engine::Object* pictureObject = engine::Object::CreateRect("HouseAdPicture", _object);
        engine::Transform& t = pictureObject->Transform();
        // The picture fills the frame, and keeping its aspect leaves bars where the shapes differ;
        // the frame's colour shows there.
        t.SetAnchors({0, 0}, {1, 1});
        t.SetSizeDelta({0, 0});
        _picture = pictureObject->AddComponent<engine::ui::Image>();
        _picture->SetPreserveAspect(true);
        _picture->SetRaycastTarget(false);
        registry->views.push_back(this);
        Layout();
        // Nothing is loaded yet, so this switches the new object off at once.
        Refresh();
    }

    ~View() override { Destroy(); }

    // Only notes the request. A second one before the answer replaces the first, and a single
    // loaded event follows.
    void LoadAd(const AdRequest& request) override {
        std::shared_ptr<Registry> registry = _registry.lock();
        if (_destroyed || !registry) return;
        registry->network->_lastRequest = request;
        ++registry->network->_requestCount;
        _requestFrame = engine::Time::FrameCount();
        _loadPending = true;
    }
    void Show() override {
        _shown = true;
        Refresh();
    }
    void Hide() override {
        _shown = false;
        Refresh();
    }
    // Can be called repeatedly, as the destructor does after an owner's own call. Leaving the list
    // first lets the loop in Update notice that the view is gone.
    void Destroy() override {
        if (_destroyed) return;
        _destroyed = true;
        if (std::shared_ptr<Registry> registry = _registry.lock()) {
            std::erase(registry->views, this);
            engine::Object::Destroy(_object);
        }
        _object = nullptr;
    }
    // For example, 320 dp at a scale of 2.5 are 800 pixels.
    float GetWidthInPixels() const override { return static_cast<float>(_size.width) * Scale(); }
    float GetHeightInPixels() const override { return static_cast<float>(_size.height) * Scale(); }

    // The frame after a request: the picture goes in and the loaded event is raised.
    bool LoadPending() const { return _loadPending; }
    // A request made on frame 10 is answered on frame 11 at the earliest, so the event isn't
    // raised inside LoadAd. True comes once per answered request. It counts on a live registry,
    // which holds when the network's Update calls it.
    bool LoadIfDue() {
        if (!_loadPending || engine::Time::FrameCount() <= _requestFrame) return false;
        _loadPending = false;
        std::shared_ptr<Registry> registry = _registry.lock();
        float aspect = GetHeightInPixels() > 0 ? GetWidthInPixels() / GetHeightInPixels() : 1.f;
        // May be null when there is no usable picture; the view then still counts as loaded, with
        // a clear frame and no picture.
        _ad = registry->network->AdFor(aspect);
        ShowPictureIn(registry->network->Language());
        _loaded = true;
        Refresh();
        return true;
    }

    // The ad's picture in the language, framed by its edge colour where its shape differs. The
    // colour is read when the view shows: an ad loaded while hidden decodes nothing until then.
    void ShowPictureIn(const std::string& language) {
        if (_destroyed) return;
        std::shared_ptr<engine::Sprite> picture = _ad ? _ad->In(language) : nullptr;
        _picture->SetSprite(picture);
        float aspect = GetHeightInPixels() > 0 ? GetWidthInPixels() / GetHeightInPixels() : 1.f;
        // A 600 x 100 picture (6.0) in a 320 x 50 view (6.4) is about 0.065 away and gets a frame;
        // a 640 x 100 one matches and gets none.
        _framed = picture && picture->Height() > 0 &&
                  ShapeDistance(static_cast<float>(picture->Width()) / picture->Height(), aspect) > FrameTolerance;
        // The old colour belongs to the previous picture, so it is cleared and the new one read
        // when the view is next visible.
        _frameColoured = false;
        _frame->SetColor(engine::Color::Clear());
        ColourFrameIfShown();
    }
    std::string ShownPictureName() const {
        const auto& sprite = _destroyed || !_picture ? nullptr : _picture->GetSprite();
        return sprite ? sprite->Name() : std::string();
    }

    // Screen pixels to the canvas's units, whose origin is the screen's bottom-left corner.
    void Layout() {
        // Runs every frame from Update, so the view follows changes of screen size, safe area or
        // canvas scale.
        if (_destroyed) return;
        float width = GetWidthInPixels(), height = GetHeightInPixels();
        engine::Rect safe = engine::Screen::SafeArea();
        float screenWidth = static_cast<float>(engine::Screen::Width());
        float screenHeight = static_cast<float>(engine::Screen::Height());
        float left = 0, bottom = 0;
        if (_position.anchoredBottom) {
            left = (screenWidth - width) / 2;
            // The banner rests on the lower edge of the safe area, or on the screen's edge when no
            // safe area is known.
            bottom = safe.height > 0 ? safe.y : 0;
        } else {
            float originX = 0, originTop = 0;
            // On iOS the requested point counts from the safe area's top-left corner, elsewhere
            // from the screen's.
            if (platform::DeviceInfo::Current().platform == platform::Platform::IOS) {
                originX = safe.x;
                originTop = screenHeight - (safe.y + safe.height);
            }
            left = originX + static_cast<float>(_position.x) * Scale();
            // Turns a distance from the top into one from the bottom: on a screen 2000 pixels
            // high, with scale 2, y = 100 and a view 500 pixels high, this gives 2000 - 0 - 200 -
            // 500 = 1300.
            bottom = screenHeight - originTop - static_cast<float>(_position.y) * Scale() - height;
        }
        std::shared_ptr<Registry> registry = _registry.lock();
        float pixelsPerUnit = registry ? registry->network->_canvas->ScaleFactor() : 1.f;
        float unitsPerPixel = pixelsPerUnit > 0 ? 1.f / pixelsPerUnit : 1.f;
        engine::Transform& t = _object->Transform();
        // With anchors and pivot in the bottom-left corner, the position is simply the offset of
        // the view's own corner.
        t.SetAnchors({0, 0}, {0, 0});
        t.SetPivot({0, 0});
        t.SetAnchoredPosition({left * unitsPerPixel, bottom * unitsPerPixel});
        t.SetSizeDelta({width * unitsPerPixel, height * unitsPerPixel});
    }

    bool IsShownWithAd() const { return !_destroyed && _shown && _loaded; }

private:
    float Scale() const {
        std::shared_ptr<Registry> registry = _registry.lock();
        return registry ? registry->network->DeviceScale() : 1.f;
    }
    void Refresh() {
        // Once the registry is gone the scene may have removed the object, so the pointer is not
        // used any more.
        if (_object && _registry.lock()) _object->SetActive(IsShownWithAd());
        ColourFrameIfShown();
    }
    // Both Refresh and ShowPictureIn end here, whichever happens last; _frameColoured limits the
    // work to once per picture set.
    void ColourFrameIfShown() {
        if (!_framed || _frameColoured || !IsShownWithAd()) return;
        std::shared_ptr<Registry> registry = _registry.lock();
        const std::shared_ptr<engine::Sprite>& picture = _picture->GetSprite();
        if (!registry || !picture) return;
        _frame->SetColor(registry->EdgeColourOf(*picture));
        _frameColoured = true;
    }

    // Weak, so that the network's reset of its own pointer cuts off all views together.
    std::weak_ptr<Registry> _registry;
    AdSize _size;
    AdPosition _position;
    engine::Object* _object = nullptr;
    engine::ui::Image* _frame = nullptr;
    engine::ui::Image* _picture = nullptr;
    // Points into the network's _ads, so that list must not change while views are alive.
    const HouseAd* _ad = nullptr;
    long long _requestFrame = 0;
    bool _loadPending = false;
    bool _loaded = false;
    bool _shown = true;
    bool _destroyed = false;
    bool _framed = false;         // the picture's shape differs from the view's
    bool _frameColoured = false;  // the frame has the picture's edge colour
};

// A language without a picture of its own falls back to the ad's main picture.
const std::shared_ptr<engine::Sprite>& HouseAdNetwork::HouseAd::In(const std::string& language) const {
    auto found = inLanguage.find(language);
    return found == inLanguage.end() ? picture : found->second;
}

HouseAdNetwork::HouseAdNetwork(std::vector<HouseAd> ads) : _ads(std::move(ads)) {}

HouseAdNetwork::~HouseAdNetwork() = default;

namespace {

// "X_German.png" beside "X.png": the language is a name of letters after the last underscore.
std::map<std::string, std::shared_ptr<engine::Sprite>> LanguagesOf(const std::filesystem::path& folder, const std::string& fileName) {
    std::map<std::string, std::shared_ptr<engine::Sprite>> found;
    // For "banner.png" the stem is "banner_", so "banner_German.png" gives "German", while
    // "banner_2.png" and "banner_german.png" are passed over. The caller has already made sure
    // that the name ends in ".png".
    const std::string stem = fileName.substr(0, fileName.size() - 4) + "_";
    std::error_code ec;
    // With the error code given, a folder that can't be opened yields no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(stem) || !name.ends_with(".png")) continue;
        // The stem ends in an underscore and so can't overlap ".png"; the length is 0 at the
        // least.
        std::string language = name.substr(stem.size(), name.size() - stem.size() - 4);
        bool word = !language.empty() && std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c); });
        if (!word || !std::isupper(static_cast<unsigned char>(language[0]))) continue;
        auto sprite = engine::Sprite::FromFile(entry.path().string(), name);
        if (sprite && sprite->IsReadable()) found[language] = std::move(sprite);
    }
    return found;
}

}  // namespace

std::vector<HouseAdNetwork::HouseAd> HouseAdNetwork::EditionPictures(const std::filesystem::path& editionFolder,
                                                                     const std::string& houseAds) {
    std::vector<HouseAd> ads;
    const std::filesystem::path folder = editionFolder / "sprites" / "ads";
    std::istringstream entries(houseAds);
    std::string entry;
    // Entries are separated by white space, so a file name can't contain any. "banner.png" and
    // "sprites/ads/banner.png" mean the same file; 12 is the length of that prefix.
    while (entries >> entry) {
        // Only a file directly in the edition's ads folder: a setting must not reach elsewhere.
        std::string fileName = entry.starts_with("sprites/ads/") ? entry.substr(12) : entry;
        bool plainName = !fileName.empty() && fileName.find('/') == std::string::npos && fileName.find('\\') == std::string::npos &&
                         fileName != "." && fileName != ".." && fileName.ends_with(".png");
        std::shared_ptr<engine::Sprite> sprite = plainName ? engine::Sprite::FromFile((folder / fileName).string(), fileName) : nullptr;
        if (!sprite || !sprite->IsReadable()) {
            engine::Log::Warning("The house ad \"" + entry + "\" is not a PNG picture in sprites/ads; it is left out.");
            continue;
        }
        // Only readable pictures get this far, and AdFor relies on it: it uses the picture without
        // a null check.
        ads.push_back({std::move(sprite), LanguagesOf(folder, fileName)});
    }
    return ads;
}

// Visible views change their picture at once. Before Awake there are no views, so the language is
// only stored.
void HouseAdNetwork::SetLanguage(std::string language) {
    if (language == _language) return;
    _language = std::move(language);
    if (!_registry) return;
    for (View* view : _registry->views)
        if (view->IsShownWithAd()) view->ShowPictureIn(_language);
}

// The view is looked up by address, so one that is null, destroyed or from another network gives
// an empty name.
std::string HouseAdNetwork::ShownPictureName(const AdView* view) const {
    if (!_registry) return {};
    for (const View* candidate : _registry->views)
        if (candidate == view) return candidate->ShownPictureName();
    return {};
}

void HouseAdNetwork::Awake() {
    _registry = std::make_shared<Registry>();
    // A plain pointer back to the network; it lasts because OnDestroy drops the registry and views
    // then find nothing to lock.
    _registry->network = this;
    _canvas = GetObject().GetComponent<engine::ui::Canvas>();
    if (!_canvas) _canvas = GetObject().AddComponent<engine::ui::Canvas>();
    _canvas->SetSortingOrder(CanvasSortingOrder);
}

void HouseAdNetwork::OnDestroy() {
    // Views outliving the network leave their objects alone: the scene removes them with it.
    _registry.reset();
}

// Several callers can wait at once. A later call moves the frame for all of them, so they are
// answered together.
void HouseAdNetwork::Initialize(std::function<void()> onInitialized) {
    _pendingInitialized.push_back(std::move(onInitialized));
    _initializeFrame = engine::Time::FrameCount();
}

std::unique_ptr<AdView> HouseAdNetwork::CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) {
    // Any unit is accepted: every view shows the edition's own pictures.
    return std::make_unique<View>(_registry, size, position);
}

AdSize HouseAdNetwork::AnchoredAdaptiveSizeForFullWidth() const {
    // DeviceScale is always above zero, so the divisions below hold.
    float scale = DeviceScale();
    int width = static_cast<int>(static_cast<float>(engine::Screen::Width()) / scale);
    int screenHeight = static_cast<int>(static_cast<float>(engine::Screen::Height()) / scale);
    // The usual anchored banner: 320 x 50 scaled to the width, between 50 and 90 dp high and never
    // more than a sixth and a bit of the screen.
    int height = static_cast<int>(std::lround(width * 50.0 / 320.0));
    height = std::min(height, std::min(90, static_cast<int>(screenHeight * 0.15f)));
    // A screen of 360 x 640 dp gives 56 high, and one of 800 x 1280 is capped from 125 to 90. The
    // minimum is applied last and beats the cap: at 640 x 300 the cap allows 45, but the result is
    // 50.
    return {width, std::max(50, height)};
}

float HouseAdNetwork::DeviceScale() const {
    // One dp is a pixel at 160 dpi, so 480 dpi gives 3. A density reported as zero falls back to
    // 1.
    float scale = engine::Screen::Dpi() / 160.f;
    return scale > 0 ? scale : 1.f;
}

// The first pass finds the smallest distance, the second gathers the pictures close to it. For a
// view of 6.4 and pictures of 6.4, 6.0 and 1.0 the distances are 0, 0.065 and 1.86, so the first
// two take turns. Null when nothing is usable.
const HouseAdNetwork::HouseAd* HouseAdNetwork::AdFor(float aspect) {
    auto shape = [](const HouseAd& ad) { return static_cast<float>(ad.picture->Width()) / ad.picture->Height(); };
    std::vector<const HouseAd*> fitting;
    float best = INFINITY;
    for (const HouseAd& ad : _ads)
        if (ad.picture->Height() > 0) best = std::min(best, ShapeDistance(shape(ad), aspect));
    for (const HouseAd& ad : _ads)
        if (ad.picture->Height() > 0 && ShapeDistance(shape(ad), aspect) <= best + ShapeTolerance) fitting.push_back(&ad);
    if (fitting.empty()) return nullptr;
    // The counter is shared by all views, so a banner's request also moves the turn on for the end
    // menu's ad.
    return fitting[static_cast<std::size_t>(_picturesShown++) % fitting.size()];
}

bool HouseAdNetwork::IsShowingAd(const AdView* view) const {
    if (!_registry) return false;
    for (const View* candidate : _registry->views)
        if (candidate == view) return candidate->IsShownWithAd();
    return false;
}

void HouseAdNetwork::Update() {
    // What was asked for arrives on a later frame, which must come even when nothing else moves.
    if (!_pendingInitialized.empty()) engine::FramePacing::RequestFrame();
    if (!_pendingInitialized.empty() && engine::Time::FrameCount() > _initializeFrame) {
        // Set before the callbacks run, so they already find the network initialised.
        _isInitialized = true;
        // The list is moved out first: a callback that calls Initialize again adds to a fresh
        // list, not to the one being walked.
        std::vector<std::function<void()>> callbacks = std::move(_pendingInitialized);
        _pendingInitialized.clear();
        for (auto& callback : callbacks) callback();
    }
    // A copy, because loaded handlers can create or destroy views and so change the list; those
    // that have left are skipped below.
    std::vector<View*> views = _registry->views;
    for (View* view : views) {
        if (!_registry->Contains(view)) continue;
        view->Layout();
        // A handler may call Destroy on this view but must not release it yet, because it is used
        // again right after the event.
        if (view->LoadIfDue()) view->OnAdLoaded.Invoke();
        if (view->LoadPending()) engine::FramePacing::RequestFrame();
    }
}
