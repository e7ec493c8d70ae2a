// The views that show rendered globes: an answer option's starts invisible, a size class sets the
// picture's scale (and the rings' sizes where it has its own), fades scale the rings' designed
// alphas, and the camera draws again after a fade unless the view faded out.
#include <gtest/gtest.h>

#include "core/GameColor.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "maps/GlobeRenderImage.h"
#include "maps/GlobeWorld.h"

namespace {

class GlobeRenderImageTest : public GlobeWorld {
protected:
    // Gives null for a map that is not a globe. Most callers dereference the result directly, so
    // they rely on the fixture having built globes for these roles.
    static GlobeController* Globe(IMapController* map) { return dynamic_cast<GlobeController*>(map); }
    // Reads the width alone; the expected sizes below are single numbers for that reason.
    static float SizeOf(const engine::ui::Image* ring) { return ring->Transform().SizeDelta().x; }
};

TEST_F(GlobeRenderImageTest, EachRoleDrawsIntoItsOwnTextureShownByItsView) {
    EXPECT_TRUE(core->gameController->IsGlobe());
    MapReferences& refs = MapReferences::Instance();
    for (IMapController* map : {refs.questionMapController, refs.option1MapController, refs.option4MapController, refs.infoMapController}) {
        GlobeController* globe = Globe(map);
        ASSERT_TRUE(globe->GlobeRenderImage) << ToString(map->MapRole());
        // The globe's map parent is the view's own object, so code that shows, hides or moves a
        // map through its parent acts on the picture and not on the sphere being rendered.
        EXPECT_EQ(globe->MapParent(), &globe->GlobeRenderImage->GetObject()) << "the view is shown, hidden and placed";
        EXPECT_TRUE(globe->GlobeRenderImage->renderImage->GetRenderTexture());
        // The camera must draw into the very texture that the view displays; with two different
        // ones the picture would never change.
        EXPECT_EQ(globe->GlobeRenderImage->renderImage->GetRenderTexture(), globe->globeCamera->TargetTexture());
        // The halo is expected as the view's first child, so the order of the children matters.
        EXPECT_EQ(globe->backgroundHalo, globe->GlobeRenderImage->GetObject().Child(0));
        EXPECT_EQ(globe->colliders, nullptr) << "a rendered globe cannot be tapped";
    }
    // Options are on screen together, so a shared texture would make one globe's drawing overwrite
    // the other's.
    EXPECT_NE(Globe(refs.option1MapController)->globeCamera->TargetTexture(), Globe(refs.option2MapController)->globeCamera->TargetTexture());
    // Options count from 1 but their masks from 0, so option 1 belongs in mask 0.
    EXPECT_EQ(Globe(refs.option1MapController)->MapParent()->Parent(), refs.q_MC_Option_Masks[0]);
}

TEST_F(GlobeRenderImageTest, AnAnswerOptionsGlobeShowsOnlyOnceFadedIn) {
    GlobeController* option = Globe(MapReferences::Instance().option2MapController);
    GlobeRenderImage& view = *option->GlobeRenderImage;
    option->Show();
    // Show alone is not enough: the picture and its ring stay transparent until a fade raises
    // them.
    EXPECT_EQ(view.renderImage->GetColor(), GameColor::ZeroWhite);
    EXPECT_EQ(view.innerHaloImage->GetColor().a, 0);
    option->FadeInstant(1);
    EXPECT_EQ(view.renderImage->GetColor(), engine::Color::White());
    // Back to invisible, so that the animated fade is tested from the same start as the instant
    // one.
    option->FadeInstant(0);
    option->Fade(0, 1, 5);
    Step(10);
    EXPECT_EQ(view.renderImage->GetColor().a, 1);
    // A full fade ends at the ring's designed alpha, which need not be 1.
    EXPECT_FLOAT_EQ(view.outerHaloImage->GetColor().a, view.outerHaloAlpha);
}

TEST_F(GlobeRenderImageTest, ASizeClassScalesThePictureAndOnlySomeSetTheRings) {
    GlobeRenderImage& view = *Globe(MapReferences::Instance().option1MapController)->GlobeRenderImage;
    struct Case {
        MapRole sizeClass;
        float inner, middle, outer, scale;
    };
    // The order of the cases is part of the test. A size class without ring sizes of its own keeps
    // those of the case before it, so info is tried twice: after question the rings stay at 685,
    // 725 and 750, after option at 710, 735 and 770, while its scale is 0.886 both times.
    for (Case c : {Case{MapRole::question, 685, 725, 750, 1}, Case{MapRole::info, 685, 725, 750, 0.886f},
                   Case{MapRole::option, 710, 735, 770, 0.7f}, Case{MapRole::info, 710, 735, 770, 0.886f},
                   Case{MapRole::levelMenuOption, 745, 770, 795, 0.875f}, Case{MapRole::locations, 745, 770, 795, 0.875f}}) {
        view.Resize(c.sizeClass);
        EXPECT_EQ(SizeOf(view.innerHaloImage), c.inner) << ToString(c.sizeClass);
        EXPECT_EQ(SizeOf(view.middleHaloImage), c.middle) << ToString(c.sizeClass);
        EXPECT_EQ(SizeOf(view.outerHaloImage), c.outer) << ToString(c.sizeClass);
        EXPECT_FLOAT_EQ(view.Scale(), c.scale) << ToString(c.sizeClass);
        // The picture and its background must be scaled alike, or one would show past the other's
        // edge.
        EXPECT_FLOAT_EQ(view.renderImage->Transform().LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(view.background->Transform().LocalScale().x, c.scale);
    }
}

TEST_F(GlobeRenderImageTest, AnInstantFadeScalesTheRingsDesignedAlphas) {
    GlobeRenderImage& view = *question->GlobeRenderImage;
    // Set before the fade, which multiplies them: 0.6 * 0.5 = 0.3 and 0.4 * 0.5 = 0.2. Values
    // other than 1 tell this apart from a plain copy of the fade's alpha.
    view.middleHaloAlpha = 0.6f;
    view.outerHaloAlpha = 0.4f;
    view.FadeInstant(0.5f);
    EXPECT_FLOAT_EQ(view.middleHaloImage->GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(view.outerHaloImage->GetColor().a, 0.2f);
    // The casts bring the different image types to one base pointer type, which the braced list
    // needs for the loop.
    for (const engine::ui::Graphic* graphic : {static_cast<const engine::ui::Graphic*>(view.innerHaloImage),
                                                static_cast<const engine::ui::Graphic*>(view.backgroundImage),
                                                static_cast<const engine::ui::Graphic*>(view.renderImage)})
        EXPECT_FLOAT_EQ(graphic->GetColor().a, 0.5f);
    EXPECT_EQ(view.renderImage->GetColor().r, 1) << "the colour stays";
}

TEST_F(GlobeRenderImageTest, AfterAFadeTheCameraDrawsAgainUnlessTheViewFadedOut) {
    question->Show();
    engine::Camera* camera = question->globeCamera;
    struct Case {
        float from, to;
        bool enabled;
    };
    // What counts is where the fade ends: at 0 there is nothing to draw and the camera stays off,
    // while half visible still needs it. The second case starts with the camera off, so it shows
    // that a fade can switch it on again.
    for (Case c : {Case{1, 0, false}, Case{0, 1, true}, Case{1, 0.5f, true}}) {
        question->Fade(c.from, c.to, 5);
        Step(10);
        EXPECT_EQ(camera->Enabled(), c.enabled) << c.from << " to " << c.to;
        EXPECT_FLOAT_EQ(question->GlobeRenderImage->renderImage->GetColor().a, c.to);
    }
    // A view faded out keeps its camera off until the globe shows again.
    question->Fade(1, 0, 5);
    Step(10);
    // Hiding must not switch the camera back on; only the Show below does.
    question->Hide();
    EXPECT_FALSE(camera->Enabled());
    question->Show();
    EXPECT_TRUE(camera->Enabled());
}

}  // namespace
