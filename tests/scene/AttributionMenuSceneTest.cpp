/*
 * Builds the credits menu through its scene builder with two credited pictures and checks the
 * resulting rows, licence buttons, badges and grid. SetUp runs before each test: it makes the
 * event system and both menus, has the scene built, then gives the attribution controller its
 * licences and regions so that it can fill the list. The tests read the finished rows back by
 * object name through the fixture's lookup helpers, and raise button presses and the end menu's
 * event by hand.
 */
#include "scene/AttributionMenuScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AttributionController.h"
#include "core/CoreServices.h"
#include "core/Licence.h"
#include "core/RegionAttribute.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/AttributionMenu.h"
#include "menus/EndMenu.h"
#include "platform/UrlOpenRecorder.h"

namespace {

// Each menu gets a root object of its own with a canvas on it. The component is returned instead
// of the object, which callers can still reach through GetObject().
template <typename M>
M* AddMenu(const std::string& name) {
    engine::Object* root = engine::Object::CreateRect(name);
    root->AddComponent<engine::ui::Canvas>();
    return root->AddComponent<M>();
}

// The credits menu built as the game builds it, with a public-domain flag and a shared-alike
// bird credited.
class AttributionMenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        events = engine::Object::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        endMenu = AddMenu<EndMenu>("EndMenu");
        AttributionMenu* menu = AddMenu<AttributionMenu>("AttributionMenu");
        engine::Object* contentArea = engine::Object::CreateRect("AttributionMenu_ContentArea", &menu->GetObject());
        contentArea->Transform().SetSizeDelta({1125, 2200});
        scene = AttributionMenuScene::Build(*menu, contentArea, *endMenu);

        credits = core.attributionController;
        // The order matters from here on: the licences are set up before StringToLicence looks
        // them up, and both regions are listed before InitializeAttributionObjects turns the list
        // into rows.
        credits->InitializeLicences();
        // Four bytes per pixel, so 3 x 2 pixels need 24 bytes; the bird's 2 x 2 need 16.
        flag.image = engine::Sprite::FromPixels(3, 2, std::vector<std::uint8_t>(24, 255), "flag");
        flag.attribution.emplace("A drawer", "", credits->StringToLicence("PublicDomain"));
        bird.image = engine::Sprite::FromPixels(2, 2, std::vector<std::uint8_t>(16, 255), "bird");
        bird.attribution.emplace("A. Photographer", "", credits->StringToLicence("CCBYSAThree"));
        credits->regionAttributesWithAttributions = {&flag, &bird};
        credits->InitializeAttributionObjects();
    }

    // Row numbers follow the order of regionAttributesWithAttributions: 0 is the flag, 1 is the
    // bird.
    engine::Object* Row(int index) { return scene.content->FindChild("m8_Credit_" + std::to_string(index)); }
    static engine::ui::Image* ImageOf(engine::Object* row, const char* name) {
        return row->FindDescendant(name)->GetComponent<engine::ui::Image>();
    }
    static std::string TextOf(engine::Object* row, const char* name) {
        return row->FindDescendant(name)->GetComponent<engine::ui::Text>()->GetText();
    }

    // Declared first, so the scene exists before the other members are built and outlives them.
    engine::Scene engineScene;
    CoreServices core;
    engine::ui::EventSystem* events = nullptr;
    EndMenu* endMenu = nullptr;
    AttributionMenuScene scene;
    AttributionController* credits = nullptr;
    RegionAttribute flag, bird;
};

TEST_F(AttributionMenuSceneTest, EveryCreditedPictureGetsARowWithItsAuthorAndLicence) {
    ASSERT_EQ(scene.content->ChildCount(), 2);
    EXPECT_EQ(credits->photographerTitles.size(), 2u);
    // The spacing is counted once per row, so the height includes a gap for the last row too.
    EXPECT_FLOAT_EQ(scene.content->Transform().Size().y,
                    2 * (AttributionMenuScene::RowSize.y + AttributionMenuScene::RowSpacing));

    // This local hides the fixture's RegionAttribute of the same name, which is why the picture is
    // compared through this->bird.
    engine::Object* bird = Row(1);
    ASSERT_TRUE(bird);
    EXPECT_TRUE(bird->ActiveSelf());
    EXPECT_EQ(ImageOf(bird, "m8_Credit_Picture")->GetSprite(), this->bird.image);
    EXPECT_EQ(ImageOf(bird, "m8_Credit_Logo")->GetSprite(), credits->licenceCCBYSAImg);
    EXPECT_EQ(TextOf(bird, "m8_Credit_Author"), "A. Photographer");
    EXPECT_EQ(TextOf(bird, "m8_Credit_Licence"), "CC BY-SA 3.0");
    EXPECT_EQ(ImageOf(Row(0), "m8_Credit_Logo")->GetSprite(), credits->licencePublicDomainImg);
    EXPECT_FALSE(scene.rowTemplate->ActiveSelf());
}

TEST_F(AttributionMenuSceneTest, TheLicenceButtonOfARowOpensThatRowsLicence) {
    platform::UrlOpenRecorder recorder;
    // Both rows are pressed, yet one address is expected: the public-domain row opens nothing, and
    // the bird's row opens its own licence.
    for (int index : {0, 1}) {
        engine::Object* button = Row(index)->FindDescendant("m8_Credit_Licence_Button");
        events->SetSelectedObject(button);
        button->GetComponent<engine::ui::Button>()->Press();
    }
    EXPECT_EQ(recorder.Opened(), std::vector<std::string>{"https://creativecommons.org/licenses/by-sa/3.0/"});
}

TEST_F(AttributionMenuSceneTest, TheBadgesAreDrawnAndDiffer) {
    // The loop walks over the addresses of the controller's sprite pointers, so the assertion on
    // *logo stops a null sprite from being dereferenced for its width.
    for (const auto* logo : {&credits->licencePublicDomainImg, &credits->licenceCCBYImg, &credits->licenceCCBYSAImg}) {
        ASSERT_TRUE(*logo);
        EXPECT_EQ((*logo)->Width(), 330);
    }
    EXPECT_NE(credits->licenceCCBYImg->Pixels(), credits->licenceCCBYSAImg->Pixels());
    EXPECT_NE(credits->licencePublicDomainImg->Pixels(), credits->licenceCCBYImg->Pixels());
}

TEST_F(AttributionMenuSceneTest, ShowingTheEndMenuSwitchesTheListsGridOff) {
    auto* grid = scene.content->GetComponent<engine::ui::GridLayout>();
    // Checked first, so that the disabled grid below can only be the result of the event.
    ASSERT_TRUE(grid->Enabled());
    endMenu->OnShow.Invoke();
    EXPECT_FALSE(grid->Enabled());
}

}  // namespace
