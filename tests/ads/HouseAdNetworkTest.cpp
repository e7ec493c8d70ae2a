/*
 * Drives the house ad network through a stepped scene and checks what ends up on screen: which
 * picture a view gets, where it lies and when its events fire. A view is created, asked to load
 * and then stepped one frame, since loading and initialisation finish on the next frame and not
 * inside the call. Showing, hiding and changing the language are checked without a step in
 * between. One test without the scene covers how the list of pictures is read and which entries
 * are left out.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/HouseAdNetwork.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/scenario/SceneInspector.h"
#include "engine/ui/Image.h"
#include "ui/SteppedScene.h"

namespace {

const std::filesystem::path Edition = std::filesystem::path(GEOQUIZ_SOURCE_DIR) / "editions" / "usa";
// A list separated by spaces; the order matters, as the first banner shown is the world picture
// and the next one the Canadian.
const std::string HouseAds = "sprites/ads/ad_banner_world.png sprites/ads/ad_banner_canada.png sprites/ads/ad_end_europe.png";

// Given a phone screen and a network with the United States edition's three house ads: two wide
// banners and one tall picture.
class HouseAdNetworkTest : public ::testing::Test {
protected:
    // 420 dots per inch give 420 / 160 = 2.625 px per dp, so 1080 px hold 411 whole dp. This body
    // runs after the members below are initialised, so the scene and the network exist before the
    // size is set.
    HouseAdNetworkTest() { engine::Screen::Set(1080, 2340, 420, {0, 0, 1080, 2340}); }

    // Returns the frontmost picture in the inspector's list, or null when none is on show; a
    // hidden picture isn't found this way.
    engine::Object* Front() const {
        for (engine::Object* object : engine::SceneInspector::FrontToBack())
            if (object->Name() == "HouseAdPicture") return object;
        return nullptr;
    }
    std::string ShownPicture(const engine::Object* picture) const {
        return picture->GetComponent<engine::ui::Image>()->GetSprite()->Name();
    }

    // Must stay above network: members are initialised in the order of declaration, and the
    // network's object needs the scene.
    SteppedScene stepped;
    HouseAdNetwork* network =
        engine::Object::CreateRect("HouseAdCanvas")->AddComponent<HouseAdNetwork>(HouseAdNetwork::EditionPictures(Edition, HouseAds));
};

TEST_F(HouseAdNetworkTest, ABannerLoadsOnTheNextFrameAlongTheBottomWithAWidePicture) {
    AdSize size = network->AnchoredAdaptiveSizeForFullWidth();
    EXPECT_EQ(size, (AdSize{411, 64}));
    std::unique_ptr<AdView> banner = network->CreateBannerView("any unit", size, AdPosition::Bottom());
    int loaded = 0;
    banner->OnAdLoaded.Add([&] { ++loaded; });
    banner->LoadAd({{{"npa", "1"}}});
    EXPECT_EQ(network->LastRequest().extras.at("npa"), "1");
    EXPECT_FALSE(network->IsShowingAd(banner.get()));

    stepped.Step();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(network->IsShowingAd(banner.get()));
    engine::Object* picture = Front();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(ShownPicture(picture), "ad_banner_world.png");
    // 411 x 64 dp at 2.625 px per dp is 1078.9 x 168 px: centred on the bottom edge, in units.
    auto corners = picture->Transform().WorldCorners();
    EXPECT_NEAR(corners[0].y, 0, 0.01f);
    // One unit is 0.96 px here, so 168 px are 175 units and the 1080 px width is 1125. The left
    // and right edges add up to that width only when the banner is centred.
    EXPECT_NEAR(corners[2].y, 175, 0.01f);
    EXPECT_NEAR(corners[0].x + corners[2].x, 1125, 0.01f);

    stepped.Step(5);
    EXPECT_EQ(loaded, 1) << "one request, one loaded event";
    banner->LoadAd({});
    stepped.Step();
    EXPECT_EQ(ShownPicture(Front()), "ad_banner_canada.png") << "pictures of the same shape take turns";
}

TEST_F(HouseAdNetworkTest, ABoxGetsTheTallPictureAndStaysHiddenWhileHidden) {
    std::unique_ptr<AdView> box = network->CreateBannerView("end", {329, 285}, AdPosition::At(41, 317));
    box->LoadAd({});
    box->Hide();
    stepped.Step();
    EXPECT_FALSE(network->IsShowingAd(box.get()));
    EXPECT_EQ(Front(), nullptr);
    // The picture is already chosen while the box is hidden, so showing it needs no further
    // request.
    EXPECT_EQ(network->ShownPictureName(box.get()), "ad_end_europe.png");

    // Loaded while hidden, the picture is not decoded for its frame until the box shows; then the
    // frame takes the colour of the picture's left edge, as the picture is taller than the box.
    engine::Object* hidden = network->GetObject().FindDescendant("HouseAdPicture");
    ASSERT_NE(hidden, nullptr);
    std::shared_ptr<engine::Sprite> tall = hidden->GetComponent<engine::ui::Image>()->GetSprite();
    ASSERT_NE(tall, nullptr);
    EXPECT_FALSE(tall->IsDecoded());

    box->Show();
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(ShownPicture(Front()), "ad_end_europe.png");
    // The first pixel of the middle row, at four bytes a pixel: in a picture 100 wide and 200 high
    // it starts at byte 100 * 100 * 4 = 40000.
    const std::uint8_t* edge = &tall->Pixels()[static_cast<std::size_t>(tall->Height() / 2) * tall->Width() * 4];
    engine::Color frame = Front()->Parent()->GetComponent<engine::ui::Image>()->GetColor();
    EXPECT_EQ(frame, engine::Color::FromBytes(edge[0], edge[1], edge[2]));
    // The top-left corner at (41, 317) dp is (107.6, 832.1) px from the top-left of the screen.
    auto corners = Front()->Transform().WorldCorners();
    EXPECT_NEAR(corners[1].x, 107.625f / 0.96f, 0.01f);
    // World y grows upwards while the position counts from the top, hence the subtraction: 2340 -
    // 832.125 = 1507.875 px, or about 1570.7 units.
    EXPECT_NEAR(corners[1].y, (2340 - 832.125f) / 0.96f, 0.01f);

    box->Destroy();
    stepped.Step();
    EXPECT_FALSE(network->IsShowingAd(box.get()));
    EXPECT_EQ(Front(), nullptr);
}

TEST_F(HouseAdNetworkTest, InitialisationCompletesOnTheNextFrame) {
    bool done = false;
    network->Initialize([&] { done = true; });
    // The callback must not run inside Initialize, so a caller can finish its own set-up first.
    EXPECT_FALSE(done);
    stepped.Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(network->IsInitialized());
}

TEST(HouseAdPictures, OnlyReadablePicturesDirectlyInTheAdsFolderAreTaken) {
    engine::Log::SetEcho(false);
    // Two of the six entries remain. The others lead out of the ads folder, are absolute or don't
    // exist; a bare file name is accepted and looked up in that folder. The spaces in front and
    // the line end must not matter.
    auto pictures = HouseAdNetwork::EditionPictures(
        Edition, "  sprites/ads/ad_banner_world.png ../usa/edition.json sprites/ads/../ui/x.png /etc/passwd missing.png ad_end_europe.png\n");
    engine::Log::SetEcho(true);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].picture->Name(), "ad_banner_world.png");
    EXPECT_EQ(pictures[1].picture->Name(), "ad_end_europe.png");
    EXPECT_TRUE(HouseAdNetwork::EditionPictures(Edition, "").empty());
    // Each comes with its pictures in the edition's other languages, found beside it
    for (const char* language : {"French", "German", "Spanish", "Portuguese", "Italian"}) {
        EXPECT_EQ(pictures[0].In(language)->Name(), std::string("ad_banner_world_") + language + ".png");
        EXPECT_EQ(pictures[1].In(language)->Name(), std::string("ad_end_europe_") + language + ".png");
    }
    EXPECT_EQ(pictures[0].In("English")->Name(), "ad_banner_world.png");
    // Dutch has no picture beside this ad, so the lookup falls back to the ad's own instead of
    // giving null.
    EXPECT_EQ(pictures[0].In("Dutch")->Name(), "ad_banner_world.png") << "a language without its own picture shows the ad's";
}

TEST_F(HouseAdNetworkTest, AdsShowInThePlayersLanguageAndFollowAChangeOfIt) {
    // Set before any view exists, so the first picture loaded must already be the German one.
    network->SetLanguage("German");
    std::unique_ptr<AdView> banner = network->CreateBannerView("any unit", network->AnchoredAdaptiveSizeForFullWidth(), AdPosition::Bottom());
    std::unique_ptr<AdView> box = network->CreateBannerView("end", {329, 285}, AdPosition::At(41, 317));
    banner->LoadAd({});
    box->LoadAd({});
    stepped.Step();
    EXPECT_EQ(network->ShownPictureName(banner.get()), "ad_banner_world_German.png");
    EXPECT_EQ(network->ShownPictureName(box.get()), "ad_end_europe_German.png");

    // A change of language changes the ads already on screen, without a new request
    network->SetLanguage("Italian");
    EXPECT_EQ(network->ShownPictureName(banner.get()), "ad_banner_world_Italian.png");
    EXPECT_EQ(network->ShownPictureName(box.get()), "ad_end_europe_Italian.png");
    // Still the two LoadAd calls from above; counting a language change as a request would make it
    // more.
    EXPECT_EQ(network->RequestCount(), 2);
    network->SetLanguage("English");
    EXPECT_EQ(network->ShownPictureName(banner.get()), "ad_banner_world.png");
}

}  // namespace
