/*
 * Builds the fixed areas of the main canvas once and adds silhouette pictures later, as their
 * sprites arrive. BackgroundController keeps the list of pictures; UpdateSprite reads it, extends
 * it, places the pictures and stores it again. Build must therefore have set the controller before
 * UpdateSprite is called.
 */
#include "scene/BackgroundScene.h"

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scene/SafeAreaFitter.h"
#include "scene/SceneLayout.h"
#include "ui/BackgroundController.h"

namespace {

constexpr engine::Color BackgroundColor = engine::Color::FromBytes(31, 74, 110);

// Even spacing over the whole fall keeps the stream steady however many silhouettes there are;
// the columns alternate so neighbours never overlap.
void Spread(const std::vector<engine::Object*>& images) {
    // Each picture sits in the middle of its own equal share of the fall. Four pictures lie 1/8,
    // 3/8, 5/8 and 7/8 of the way down, so the gap across the wrap is one full step as well.
    float fall = BackgroundController::WrapToY - BackgroundController::WrapBelowY;
    // The list is not empty here, because UpdateSprite has made at least one picture before
    // calling.
    float step = fall / static_cast<float>(images.size());
    const float columns[] = {-270, 250, -60, 300, -300, 90};
    for (std::size_t i = 0; i < images.size(); ++i) {
        float y = BackgroundController::WrapToY - step * (static_cast<float>(i) + 0.5f);
        images[i]->Transform().SetLocalPosition({columns[i % std::size(columns)], y, 0});
    }
}

}  // namespace

BackgroundScene BackgroundScene::Build() {
    BackgroundScene scene;
    scene.mainCanvas = engine::Object::CreateRect("MainCanvas");
    scene.mainCanvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(0);

    scene.background = SceneLayout::Stretched("background", scene.mainCanvas);
    SceneLayout::AddImage(scene.background, nullptr, BackgroundColor)->SetRaycastTarget(false);

    engine::Object* falling = SceneLayout::Stretched("BackgroundImages", scene.background);
    // The silhouettes' colour carries their place in the texture, so they are dimmed as a group.
    falling->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(SilhouetteAlpha);
    scene.controller = falling->AddComponent<BackgroundController>();

    scene.safeArea = engine::Object::CreateRect("SafeArea", scene.mainCanvas);
    scene.safeArea->AddComponent<SafeAreaFitter>();
    scene.contentArea = SceneLayout::Stretched("ContentArea", scene.safeArea);
    // Taking the strip's height off and moving up by half of it raises the lower edge by the whole
    // strip and leaves the upper edge where it was.
    scene.contentArea->Transform().SetSizeDelta({0, -SceneLayout::BannerStripHeight});
    scene.contentArea->Transform().SetAnchoredPosition({0, SceneLayout::BannerStripHeight / 2});
    return scene;
}

// A negative index is ignored. An index beyond the end also makes the pictures before it: index 3
// on an empty list makes pictures 0 to 3, of which the first three have no sprite yet.
void BackgroundScene::UpdateSprite(const std::shared_ptr<engine::Sprite>& sprite, int index) {
    if (index < 0) return;
    std::vector<engine::Object*> images = controller->BackgroundImages();
    engine::Object* holder = &controller->GetObject();
    while (static_cast<int>(images.size()) <= index) {
        engine::Object* image = SceneLayout::Anchored("BackgroundImage" + std::to_string(images.size()), holder,
                                                      {0.5f, 0.5f}, {SilhouetteSize, SilhouetteSize});
        auto* picture = SceneLayout::AddImage(image, nullptr, engine::Color::White());
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        images.push_back(image);
    }
    // Places all pictures anew, even when none was added, so those already falling jump back to
    // their starting points.
    Spread(images);
    // The vector is a local copy, so the controller must be given the longer list before it is
    // asked to set a sprite at the new index.
    controller->SetBackgroundImages(images);
    controller->UpdateSprite(sprite, index);
}
