/*
 * Drives the credits list and its licence buttons with small hand-built scenes instead of a loaded
 * edition. A list is a content object under a viewport with a one-column grid, which the
 * controller sizes and later freezes. A licence tap goes through shared state: the test selects a
 * button in the event system, the static click handler finds the licence name from that selection,
 * and a recorder holds the addresses opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditionTestSupport.h"
#include "core/AttributionController.h"
#include "core/RegionAttribute.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"
#include "platform/UrlOpenRecorder.h"

namespace {
using coretest::CoreTest;

class AttributionControllerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        credits = core->attributionController;
        // No edition is loaded here, so the licences are filled in by hand before a test looks one
        // up.
        credits->InitializeLicences();
        events = engine::Object::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    }

    // A list content inside a viewport, laid out by a one-column grid.
    engine::Object* MakeList(float cellHeight, float spacing) {
        engine::Object* viewport = engine::Object::CreateRect("Viewport");
        viewport->Transform().SetSizeDelta({1125, 1500});
        viewport->Transform().SetPivot({0.5f, 1});
        engine::Object* content = engine::Object::CreateRect("Content", viewport);
        content->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        // The height starts at 0, so a height read after set-up comes from the controller.
        content->Transform().SetSizeDelta({1000, 0});
        auto* grid = content->AddComponent<engine::ui::GridLayout>();
        grid->SetCellSize({1000, cellHeight});
        grid->SetSpacing({0, spacing});
        grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
        grid->SetConstraintCount(1);
        // The controller works on this object, so a test must call MakeList before it builds or
        // freezes the rows.
        credits->m8_Scroll_Content = content;
        return content;
    }

    // A row as the scene builds it: title, author, and a button holding the licence name.
    engine::Object* MakeRow(const std::string& licenceName, engine::Object* parent = nullptr) {
        engine::Object* row = engine::Object::CreateRect("Row", parent);
        engine::Object::CreateRect("Title", row)->AddComponent<engine::ui::Text>()->SetText("Photo by");
        engine::Object::CreateRect("Author", row)->AddComponent<engine::ui::Text>()->SetText("A. Photographer");
        engine::Object* button = engine::Object::CreateRect("LicenceButton", row);
        engine::Object::CreateRect("LicenceName", button)->AddComponent<engine::ui::Text>()->SetText(licenceName);
        // The button is returned rather than the row, because a tap selects the button and the
        // licence name is the text below it.
        return button;
    }

    AttributionController* credits = nullptr;
    engine::ui::EventSystem* events = nullptr;
};

TEST_F(AttributionControllerTest, ThreeCreditsMakeAListOfThreeRowHeightsWithItsTopAtTheView) {
    engine::Object* content = MakeList(250, 24);
    // The vector gets its full size at once; growing it later could move the elements and leave
    // the stored pointers dangling.
    std::vector<RegionAttribute> pictures(3);
    for (RegionAttribute& picture : pictures) credits->regionAttributesWithAttributions.push_back(&picture);
    int built = 0;
    // The row maker adds a row to the content and returns its title, which the controller collects
    // in photographerTitles.
    credits->CreateCreditRow = [&](RegionAttribute&) {
        ++built;
        engine::Object* row = engine::Object::CreateRect("Row", content);
        return engine::Object::CreateRect("Title", row)->AddComponent<engine::ui::Text>();
    };

    credits->InitializeAttributionObjects();
    credits->InitializeAttributionObjects();

    EXPECT_EQ(built, 3) << "the rows are built once";
    EXPECT_EQ(credits->photographerTitles.size(), 3u);
    // Each row counts with its spacing, the last one too: 3 * (250 + 24) = 822, not 3 * 250 + 2 *
    // 24 = 798.
    EXPECT_FLOAT_EQ(content->Transform().Size().y, 3 * (250 + 24));
    EXPECT_FLOAT_EQ(content->Transform().Size().x, 1000);
    engine::Vector3 position = content->Transform().LocalPosition();
    EXPECT_FLOAT_EQ(position.x, 0);
    // The viewport's pivot is on its top edge, so a middle 411 below it, half of 822, puts the top
    // of the list exactly at the top of the view.
    EXPECT_FLOAT_EQ(position.y, -3 * (250 + 24) / 2.f);
}

TEST_F(AttributionControllerTest, AnEditionWithoutCreditsHasAnEmptyList) {
    engine::Object* content = MakeList(250, 24);
    credits->CreateCreditRow = [](RegionAttribute&) -> engine::ui::Text* { return nullptr; };
    credits->InitializeAttributionObjects();
    EXPECT_EQ(content->ChildCount(), 0);
    EXPECT_FLOAT_EQ(content->Transform().Size().y, 0);
}

TEST_F(AttributionControllerTest, AfterTheFirstEndMenuTheGridLeavesTheRowsWhereTheyAre) {
    engine::Object* content = MakeList(250, 24);
    engine::Object* row = engine::Object::CreateRect("Row", content);
    credits->KeepRowPositions();
    auto* grid = content->GetComponent<engine::ui::GridLayout>();
    EXPECT_FALSE(grid->Enabled());
    engine::Vector2 laidOut = row->Transform().AnchoredPosition();
    // The row is moved by hand and one frame is run; a grid that was still enabled would lay the
    // row out again and undo the 40.
    row->Transform().SetAnchoredPosition(laidOut + engine::Vector2{0, 40});
    engine::Scene::Current().Update(1 / 30.f);
    EXPECT_FLOAT_EQ(row->Transform().AnchoredPosition().y, laidOut.y + 40);
}

TEST_F(AttributionControllerTest, TappingALicenceOpensItsPageAndThePublicDomainOpensNothing) {
    struct Case {
        std::string shownName;
        std::vector<std::string> opened;
    } cases[] = {
        {"Public Domain", {}},
        {"CC BY 1.0", {"https://creativecommons.org/licenses/by/1.0/"}},
        {"CC BY-SA 4.0", {"https://creativecommons.org/licenses/by-sa/4.0/"}},
        {"CCBYSAFour", {}},  // the compact spelling belongs to content files, never to a row
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps the addresses of one licence out of the next
        // comparison.
        platform::UrlOpenRecorder recorder;
        events->SetSelectedObject(MakeRow(c.shownName));
        AttributionController::ClickLicence();
        EXPECT_EQ(recorder.Opened(), c.opened) << c.shownName;
    }
}

TEST_F(AttributionControllerTest, ALicenceTapWithNothingSelectedOpensNothing) {
    platform::UrlOpenRecorder recorder;
    // A row exists but is not selected, so the handler has to cope with a null selection and not
    // search the scene for a licence.
    MakeRow("CC BY 3.0");
    events->SetSelectedObject(nullptr);
    AttributionController::ClickLicence();
    EXPECT_TRUE(recorder.Opened().empty());
}

TEST_F(AttributionControllerTest, LicencePagesLiveOnTheEditionsHost) {
    credits->licenceHost = "https://licences.example.org/";
    // SetUp has already prepared the licences with the default host, so they are prepared again
    // after the host changes.
    credits->InitializeLicences();
    platform::UrlOpenRecorder recorder;
    events->SetSelectedObject(MakeRow("CC BY 2.5"));
    AttributionController::ClickLicence();
    EXPECT_EQ(recorder.Opened(), std::vector<std::string>{"https://licences.example.org/licenses/by/2.5/"});
}

}  // namespace
