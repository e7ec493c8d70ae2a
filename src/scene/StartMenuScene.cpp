#include "scene/StartMenuScene.h"

#include "core/RegionsGenerator.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/StartMenu.h"
#include "scene/SceneLayout.h"

StartMenuScene StartMenuScene::Build(StartMenu& menu, engine::Object* contentArea, const std::string& productName) {
    StartMenuScene scene;
    engine::Object* title = SceneLayout::Anchored("m1_Title", contentArea, {0.5f, 1.f}, {1000, 300}, {0, -330});
    scene.title = SceneLayout::AddText(title, productName, 150, engine::Color::White());
    scene.title->SetAutoSize(true);
    scene.title->SetFontSizeRange(70, 150);
    scene.title->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    scene.title->SetRaycastTarget(false);

    engine::Object* picture = SceneLayout::Anchored("m1_MapPicture", contentArea, {0.5f, 0.5f}, {900, 900}, {0, -60});
    scene.mapPicture = SceneLayout::AddImage(picture, nullptr, engine::Color::White());
    scene.mapPicture->SetPreserveAspect(true);
    scene.mapPicture->SetRaycastTarget(false);
    // Without a picture the image would draw as a white block.
    picture->SetActive(false);

    engine::ui::Image* image = scene.mapPicture;
    menu.OnShow.Add([image] {
        RegionsGenerator* loader = RegionsGenerator::Instance;
        if (image->GetSprite() || !loader || !loader->mapThumbnailSprite) return;
        image->SetSprite(loader->mapThumbnailSprite);
        image->GetObject().SetActive(true);
    });
    return scene;
}
