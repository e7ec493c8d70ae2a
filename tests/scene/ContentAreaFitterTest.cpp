// A content area laid out for phones stays whole on shorter screens and is left alone on phones.
#include "scene/ContentAreaFitter.h"

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "scene/SceneLayout.h"

namespace {

TEST(ContentAreaFitter, ShorterScreensDrawThePhoneLayoutSmallerAndWhole) {
    engine::Scene scene;
    struct Case {
        float parentHeight;
        float scale;
    } cases[] = {{2312.5f, 1.f}, {2302.f, 1.f}, {1500.f, (1500.f - SceneLayout::BannerStripHeight) / ContentAreaFitter::MinimumHeight}};
    for (const Case& c : cases) {
        // Given a safe area of a screen 1125 units wide
        engine::Object* parent = engine::Object::CreateRect("SafeArea");
        parent->Transform().SetSizeDelta({1125, c.parentHeight});
        engine::Object* content = engine::Object::CreateRect("ContentArea", parent);
        // When the content area fits itself
        auto* fitter = content->AddComponent<ContentAreaFitter>();
        fitter->Fit();
        // Then it is scaled by the case's factor, keeps the layout height it needs, and its drawn
        // height is the space above the strip
        engine::Transform& t = content->Transform();
        EXPECT_NEAR(t.LocalScale().x, c.scale, 1e-4) << c.parentHeight;
        EXPECT_NEAR(t.LocalScale().y, c.scale, 1e-4) << c.parentHeight;
        float available = c.parentHeight - SceneLayout::BannerStripHeight;
        EXPECT_NEAR(t.Size().y * c.scale, available, 0.01f) << c.parentHeight;
        EXPECT_NEAR(t.Size().x * c.scale, 1125, 0.01f) << c.parentHeight;
        EXPECT_NEAR(t.AnchoredPosition().y, SceneLayout::BannerStripHeight / 2, 1e-4) << c.parentHeight;
    }
}

}  // namespace
