/*
 * Builds the two topic screens, standard and custom, along with the paging view, cards and buttons
 * that other menu scenes reuse. Topic pages are not created here one by one: an inactive template
 * page is prepared with its option component already pointing at its parts, and the menus receive
 * it to copy. The loader hooks set at the end of Build tell the menus when to fill their
 * scrollers. Level rows take a similar path through static calls on the option class, which turn
 * an empty holder into a progress bar.
 */
#include "scene/TopicMenuScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/GameColor.h"
#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/text/FontLibrary.h"
#include "engine/Sprite.h"
#include "scene/PaintedPictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "menus/QuestionTopicMenuOption.h"
#include "menus/SelectCustomTopicMenu.h"
#include "menus/SelectCustomTopicsMenuOption.h"
#include "menus/SelectStandardTopicMenu.h"
#include "quiz/LevelSeries.h"
#include "quiz/ProgressBar.h"
#include "quiz/ProgressBlock.h"
#include "scene/LevelSprites.h"
#include "scene/ResultSprites.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "ui/ScrollSnapRect.h"
#include "core/GamePalette.h"
#include "ui/PaletteListener.h"

using engine::Color;
using engine::Object;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// The length of (x, y) without hypot's care for overflow, which no picture needs.
inline float FastLength(float x, float y) { return std::sqrt(x * x + y * y); }

// The edition's map pictures are white; on the beige cards they take the colour of land.
constexpr Color LandColor{0.56f, 0.76f, 0.58f, 1};

// Lays the pages side by side, each as wide as the content divided by their number; the paging
// view sizes the content once it knows the screen.
class PageRow : public engine::Component {
protected:
    // Runs every frame, so added pages and a resized content are picked up without any notice. For
    // three pages in a content 3375 wide, each is 1125 wide and the centres are at -1125, 0 and
    // 1125.
    void LateUpdate() override {
        Object& content = GetObject();
        int count = content.ChildCount();
        // An empty row has nothing to place, and the division below needs a count above zero.
        if (count == 0) return;
        Vector2 size = content.Transform().Size();
        float width = size.x / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            engine::Transform& page = content.Child(i)->Transform();
            // With both anchors on one point the size delta is the page's real size. Stretched
            // anchors would add it to the parent's size instead.
            page.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            page.SetPivot({0.5f, 0.5f});
            page.SetSizeDelta({width, size.y});
            // Page centres are counted from the content's left edge, which lies half its width
            // left of the middle, hence the subtraction.
            page.SetAnchoredPosition({(static_cast<float>(i) + 0.5f) * width - size.x / 2, 0});
        }
    }
};

// Derives the sprite from the radius alone. For 36 the side is 108 and the border 38, which leaves
// 32 pixels to stretch; in general radius - 4 remain, so the radius must be above 4. The extra 2
// keeps the soft edge of the corner out of the stretched part.
ui::Image* SlicedPanel(Object* object, Color color, int radius) {
    int side = radius * 3;
    ui::Image* image = SceneLayout::AddImage(object, SceneSprites::RoundedPanel(side, side, radius), color);
    image->SetType(ui::ImageType::Sliced);
    float border = static_cast<float>(radius) + 2;
    image->SetSliceBorder({border, border, border, border});
    return image;
}

// Takes the text as given: callers put "^" before a key themselves or pass an empty string for
// text that is set later.
TranslatedText* AddTranslatedText(Object* object, const std::string& text, float maxSize, Color color) {
    auto* label = object->AddComponent<TranslatedText>();
    label->SetText(text);
    label->SetFontName(SceneLayout::BoldFont);
    label->SetFontSize(maxSize);
    label->SetAutoSize(true);
    // The minimum is capped by the maximum, so a label with a maximum below 24 does not end up
    // with a reversed range.
    label->SetFontSizeRange(std::min(24.f, maxSize), maxSize);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// An empty image that keeps the proportions of whatever sprite it gets and lets taps and drags
// pass.
ui::Image* Picture(const std::string& name, Object* parent, Vector2 size, Vector2 offset) {
    Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, size, offset);
    ui::Image* image = SceneLayout::AddImage(object, nullptr, Color::White());
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A flag-like picture with a thin dark frame, so white flags stand out from the cards.
ui::Image* FramedPicture(const std::string& name, Object* parent, Vector2 size, Vector2 offset) {
    ui::Image* image = Picture(name, parent, size, offset);
    // The picture has to fill its rect here; with its proportions kept, its edge could lie inside
    // the rect.
    image->SetPreserveAspect(false);
    auto* outline = image->GetObject().AddComponent<ui::Outline>();
    outline->SetEffectColor({0, 0, 0, 0.35f});
    outline->SetEffectDistance({3, -3});
    return image;
}

// Two beige cards fanned out behind a name, as the answer cards of a quiz look.
Object* ExampleCards(const std::string& name, Object* parent, Vector2 size, Vector2 offset) {
    Object* cards = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, size, offset);
    Object* back = SceneLayout::Stretched(name + "_Back", cards);
    // Multiplying darkens the card colour slightly, so the rear card stands out from the front
    // one. It is created first and therefore lies behind.
    SlicedPanel(back, GameColor::ExampleCardColor * Color{0.92f, 0.92f, 0.9f, 1}, 36)->SetRaycastTarget(false);
    back->Transform().SetLocalEulerAngles({0, 0, 4});
    Object* front = SceneLayout::Stretched(name + "_Front", cards);
    SlicedPanel(front, GameColor::ExampleCardColor, 36)->SetRaycastTarget(false);
    front->Transform().SetLocalEulerAngles({0, 0, -2});
    return cards;
}

// Returns the image of the disc. The mark is a child of the same object, so switching that object
// off hides both.
ui::Image* QuestionMark(const std::string& name, Object* parent, float size, Vector2 offset) {
    Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, {size, size}, offset);
    ui::Image* disc = SceneLayout::AddImage(object, SceneSprites::Disc(static_cast<int>(size)), GameColor::ExampleCardColor);
    disc->SetRaycastTarget(false);
    Object* mark = SceneLayout::Stretched(name + "_Mark", object);
    ui::Text* text = SceneLayout::AddText(mark, "?", size * 0.7f, SceneWidgets::ForwardColor);
    text->SetRaycastTarget(false);
    text->SetAlignment(ui::TextAlignment::Midline);
    return disc;
}

// The page of one standard topic, copied once per topic.
Object* StandardTopicTemplate(Object* holder) {
    // Parented to the holder, not to the scroller's panel, where the row component would count it
    // as a page.
    Object* page = Object::CreateRect("m10_Scroller_Option_Template", holder);
    page->Transform().SetSizeDelta({1125, 1500});
    SceneWidgets::Card("Card", page, {860, 1160}, {0, 0}, SceneWidgets::CardColor);
    auto* option = page->AddComponent<QuestionTopicMenuOption>();

    Object* symbol = SceneLayout::Anchored("Symbol", page, {0.5f, 0.5f}, {150, 150}, {0, 465});
    option->symbolImage = SceneLayout::AddImage(symbol, nullptr, Color::White());
    option->symbolImage->SetPreserveAspect(true);
    option->symbolImage->SetRaycastTarget(false);
    Object* title = SceneLayout::Anchored("Title", page, {0.5f, 0.5f}, {780, 170}, {0, 340});
    option->titleText = AddTranslatedText(title, "", 105, SceneWidgets::Ink);

    Object* grey = SceneLayout::Anchored("GreyBackground", page, {0.5f, 0.5f}, {780, 560}, {0, -40});
    SlicedPanel(grey, {0, 0, 0, 0.06f}, 48)->SetRaycastTarget(false);
    // The grey panel starts hidden; the option component holds it and can switch it on.
    grey->SetActive(false);
    option->greyBackgroundRect = grey;

    Object* example = SceneLayout::Anchored("Example", page, {0.5f, 0.5f}, {820, 520}, {0, -40});
    option->exampleRect = example;
    // The cards come first within the example, so that the texts and pictures created after them
    // lie on top.
    option->cards = ExampleCards("Cards", example, {640, 330}, {0, 30});
    Object* text = SceneLayout::Anchored("ExampleText", example, {0.5f, 0.5f}, {560, 170}, {0, 60});
    option->exampleText = AddTranslatedText(text, "", 95, SceneWidgets::Ink);
    Object* subtitle = SceneLayout::Anchored("ExampleSubtitle", example, {0.5f, 0.5f}, {560, 70}, {0, -50});
    option->exampleSubtitleText = AddTranslatedText(subtitle, "", 40, GameColor::SubtitleColor);
    option->exampleMap = Picture("ExampleMap", example, {580, 300}, {0, 30});
    option->exampleMap->SetColor(LandColor);
    auto* mapOutline = option->exampleMap->GetObject().AddComponent<ui::Outline>();
    mapOutline->SetEffectColor({0, 0, 0, 0.3f});
    mapOutline->SetEffectDistance({2, -2});
    // The two pictures are centred 175 to each side and 40 up and down, so before tilting they
    // leave a gap of 10 between them.
    option->exampleImage1 = FramedPicture("ExampleImage1", example, {340, 225}, {-175, 40});
    option->exampleImage2 = FramedPicture("ExampleImage2", example, {340, 225}, {175, -40});
    option->exampleImage1->GetObject().Transform().SetLocalEulerAngles({0, 0, 5});
    option->exampleImage2->GetObject().Transform().SetLocalEulerAngles({0, 0, -5});
    option->exampleQuestionMarkImage = QuestionMark("ExampleQuestionMark", example, 360, {0, 0});
    // Switches off every alternative of the example except the cards, so a fresh copy shows no
    // empty text or picture. A new kind of example part belongs in this list too.
    for (Object* part : {&option->exampleText->GetObject(), &option->exampleSubtitleText->GetObject(), &option->exampleMap->GetObject(),
                         &option->exampleImage1->GetObject(), &option->exampleImage2->GetObject(),
                         &option->exampleQuestionMarkImage->GetObject()})
        part->SetActive(false);

    // Just an empty holder: the grid and the bar are added to it when the progress bar call is
    // made for a copied page.
    option->progressBar = SceneLayout::Anchored("ProgressBar", page, {0.5f, 0.5f}, {760, 110}, {0, -440});
    page->SetActive(false);
    return page;
}

// The page of one custom topic, copied once per topic into each scroller.
Object* CustomTopicTemplate(Object* holder) {
    // One template serves both the question and the answer scroller. Unlike on the standard page,
    // the example parts are left active here.
    Object* page = Object::CreateRect("m2_Scroller_Option_Template", holder);
    page->Transform().SetSizeDelta({1125, 560});
    SceneWidgets::Card("Card", page, {860, 520}, {0, 0}, GameColor::AlternativeMenuColor);
    auto* option = page->AddComponent<SelectCustomTopicsMenuOption>();

    // A margin inside the card keeps the outlined title off its edge.
    Object* title = SceneLayout::Anchored("Title", page, {0.5f, 0.5f}, {390, 420}, {-180, 0});
    option->_titleText = AddTranslatedText(title, "", 80, Color::White());
    option->_titleText->SetAlignment(ui::TextAlignment::Left);

    option->_cardsGraphic = ExampleCards("Cards", page, {380, 250}, {205, 0});
    Object* text = SceneLayout::Anchored("OverlayText", page, {0.5f, 0.5f}, {330, 130}, {205, 35});
    option->_overlayExampleText = AddTranslatedText(text, "", 80, SceneWidgets::Ink);
    Object* subtitle = SceneLayout::Anchored("OverlaySubtitle", page, {0.5f, 0.5f}, {340, 60}, {205, -65});
    option->_overlaySubtitleText = AddTranslatedText(subtitle, "", 36, GameColor::SubtitleColor);
    option->_overlayExampleImage = Picture("OverlayImage", page, {340, 220}, {205, 0});
    option->_overlayExampleImage->SetColor(LandColor);
    auto* outline = option->_overlayExampleImage->GetObject().AddComponent<ui::Outline>();
    outline->SetEffectColor({0, 0, 0, 0.3f});
    // The two pictures overlap on purpose of their offsets: they cover 70 to 310 and 140 to 380
    // across, and the second, created later, lies over the first.
    option->_exampleImage1 = FramedPicture("ExampleImage1", page, {240, 180}, {190, 60});
    option->_exampleImage2 = FramedPicture("ExampleImage2", page, {240, 180}, {260, -50});
    page->SetActive(false);
    return page;
}

// A five-pointed star, white so that the image colour tints it; bordered, it has a dark rim.
std::shared_ptr<engine::Sprite> Star(int size, bool bordered) {
    // Size and border are both part of the cache key because both change the pixels. A further
    // parameter would have to join the key, or two different stars would share one picture.
    return PaintedPictures::Cached(PaintedPictures::Key("Star", size, static_cast<int>(bordered)), size, size, bordered ? "ui_star_bordered" : "ui_star", [size, bordered] {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
        // The tips reach 0.48 of the size, just short of the edge, so the smoothing is not cut
        // off. At size 96 the centre is 48, the outer radius 46.08 and the inner one 20.7.
        float centre = size / 2.f, outer = size * 0.48f, inner = outer * 0.45f;
        // Returns how much of a pixel the star covers, from 0 to 1, by comparing its distance from
        // the centre with the star's radius in that direction. scale shrinks the whole star about
        // its centre.
        auto inside = [&](float x, float y, float scale) {
            // dy is flipped because rows count downwards. Together with the swapped arguments of
            // atan2, angle 0 then points straight up, where the first tip is.
            float dx = x - centre, dy = centre - y;
            float angle = std::atan2(dx, dy);
            float sector = std::numbers::pi_v<float> / 5;
            // Folds the circle into five equal parts and gives 1 at a tip and 0 in a notch. Angle
            // 0 leaves |0 - 36| / 36 = 1, and 36 degrees leaves 0. The added full turn keeps fmod
            // away from negative angles.
            float f = std::abs(std::fmod(angle + 2 * std::numbers::pi_v<float>, 2 * sector) - sector) / sector;
            float radius = (inner + (outer - inner) * f) * scale;
            // Half a pixel is added so that the edge itself counts as half covered, giving a soft
            // border one pixel wide. Straight up at size 96, a distance of 46 gives 46.08 - 46 +
            // 0.5 = 0.58.
            return std::clamp(radius - FastLength(dx, dy) + 0.5f, 0.f, 1.f);
        };
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
                // Samples at the pixel's centre. With a border, the bright body is the star at 0.8
                // of its size and rim is the full star beneath it, so the difference between them
                // shows as the dark edge.
                float fill = inside(x + 0.5f, y + 0.5f, bordered ? 0.8f : 1.f), rim = bordered ? inside(x + 0.5f, y + 0.5f, 1.f) : 0.f;
                float alpha = std::max(fill, rim);
                // The body's share of the visible part: 1 inside, 0 on the rim, in between where
                // they meet. Fully transparent pixels take 1, which avoids dividing by zero.
                float shade = alpha > 0 ? fill / alpha : 1;
                // Maps that share to grey: the rim gets 0.25 * 255, rounded to 64, and the body
                // 255, which takes the image's tint in full.
                auto channel = static_cast<std::uint8_t>((0.25f + 0.75f * shade) * 255 + 0.5f);
                px[0] = px[1] = px[2] = channel;
                px[3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
            }
        return rgba;
    });
}

// The level row of a standard topic page: the shown blocks side by side in the bar's middle.
void UseProgressBars(Object* blockTemplate) {
    // Sets calls that belong to the option class, so they apply to its options in general and a
    // later scene replaces them. The captured template has to outlive their use.
    QuestionTopicMenuOption::progressBarCalls.Initalize = [blockTemplate](Object& object, int numOfLevels, Menu& menu) {
        // Each call adds a grid and a bar to the object, so it is meant to run once per holder.
        SceneWidgets::MakeProgressBar(object, blockTemplate)->Initalize(numOfLevels, &menu);
    };
    QuestionTopicMenuOption::progressBarCalls.UpdateAppearance = [](Object& object, LevelSeries& series, const Topic& topic) {
        // Does nothing on an object that has not been given its bar yet.
        if (auto* bar = object.GetComponent<ProgressBar>()) bar->UpdateAppearance(series, &topic);
    };
}

}  // namespace

// top is the distance from the parent's upper edge down to the view's upper edge, given as a
// positive number. The offset needs the centre: top 300 and height 1500 give -1050.
PagingScroller PagingScroller::Build(const std::string& name, Object* parent, float top, Vector2 size, bool withArrows) {
    PagingScroller s;
    s.root = SceneLayout::Anchored(name, parent, {0.5f, 1}, size, {0, -top - size.y / 2});
    // The viewport takes the drags; without a picture it draws nothing.
    SceneLayout::AddImage(s.root, nullptr, Color{1, 1, 1, 0});
    // Clips the pages to the viewport while its own image stays undrawn.
    s.root->AddComponent<ui::Mask>()->SetShowMaskGraphic(false);
    s.content = Object::CreateRect(name + "_Panel", s.root);
    engine::Transform& content = s.content->Transform();
    // Stretched from bottom to top but fixed in width: a height of 0 in the size delta means the
    // full height of the view, while the width is a starting value of one page.
    content.SetAnchors({0.5f, 0}, {0.5f, 1});
    content.SetPivot({0.5f, 0.5f});
    content.SetSizeDelta({size.x, 0});
    s.content->AddComponent<PageRow>();
    auto* view = s.root->AddComponent<ui::ScrollView>();
    view->SetContent(s.content);
    view->SetHorizontal(true);
    view->SetVertical(false);
    // Without inertia and limits the view neither glides on nor springs back by itself, which
    // leaves the resting position to ScrollSnapRect.
    view->SetInertia(false);
    view->SetMovement(ui::MovementType::Unrestricted);
    s.snap = s.root->AddComponent<ScrollSnapRect>();
    if (withArrows) {
        int arrowSize = 110;
        for (bool next : {false, true}) {
            // The arrows belong to the parent, not to the view, so they neither scroll with the
            // pages nor get clipped. Being made after the view, they lie over it.
            Object* arrow = SceneLayout::Anchored(name + (next ? "_Next" : "_Previous"), parent, {0.5f, 1}, {120, 120},
                                                  {next ? 500.f : -500.f, -top - size.y / 2});
            ui::Image* disc = SceneLayout::AddImage(arrow, SceneSprites::Disc(120), Color{0, 0, 0, 0.22f});
            Object* icon = SceneLayout::Stretched(arrow->Name() + "_Icon", arrow);
            icon->Transform().SetSizeDelta({-30, -30});
            SceneLayout::AddImage(icon, SceneSprites::BackArrow(arrowSize), Color::White())->SetRaycastTarget(false);
            // Only the icon is turned, as the same back arrow serves both directions; the round
            // disc stays as it is and takes the taps.
            if (next) icon->Transform().SetLocalEulerAngles({0, 0, 180});
            auto* button = arrow->AddComponent<ui::Button>();
            button->SetTargetGraphic(disc);
            (next ? s.snap->nextButton : s.snap->prevButton) = arrow;
        }
    }
    return s;
}

// Sits at the bottom of the parent: centred at 150 and 190 high, it covers 55 to 245 above the
// lower edge.
ui::Button* SceneWidgets::ForwardButton(const std::string& name, Object* parent, const std::string& key) {
    Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0}, {760, 190}, {0, 150});
    Object* shadow = SceneLayout::Stretched(name + "_Shadow", object);
    shadow->Transform().SetAnchoredPosition({0, -10});
    shadow->SetTag("partialFade");
    SlicedPanel(shadow, {0, 0.25f, 0.1f, 1}, 80)->SetRaycastTarget(false);
    ui::Image* face = SlicedPanel(object, ForwardColor, 80);
    Object* label = SceneLayout::Stretched(name + "_Text", object);
    label->Transform().SetSizeDelta({-80, -40});
    TranslatedText* text = AddTranslatedText(label, "^" + key, 90, Color::White());
    text->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    text->SetAlignment(ui::TextAlignment::Midline);
    auto* button = object->AddComponent<ui::Button>();
    // The face is the part that takes taps, since the shadow and the label both ignore them.
    button->SetTargetGraphic(face);
    return button;
}

// y is the centre measured up from the parent's lower edge. The size is free, because the face is
// sliced and the label stretches with it.
ui::Button* SceneWidgets::PlayButton(const std::string& name, Object* parent, const std::string& key, PlayMark mark, Vector2 size,
                                     float y) {
    Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0}, size, {0, y});
    ui::Image* face = SlicedPanel(object, PlayColor, 80);
    // The shadow is drawn with the face, so that screens which fade the face take it along.
    auto* shadow = object->AddComponent<ui::Shadow>();
    shadow->SetEffectColor({0.45f, 0.15f, 0.02f, 1});
    shadow->SetEffectDistance({0, -10});
    Object* label = SceneLayout::Stretched(name + "_Text", object);
    label->Transform().SetSizeDelta({-80, -40});
    TranslatedText* text = AddTranslatedText(label, "^" + key, 90, Color::White());
    text->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    text->SetAlignment(ui::TextAlignment::Midline);
    // Play gets its own sprite, and any mark other than None and Play gets the replay sprite. None
    // leaves the label as plain words.
    if (mark != PlayMark::None) {
        // The mark goes in the label, so that it stays just before the words in every language.
        text->SetSpriteSet({mark == PlayMark::Play ? ResultSprites::Play(96) : ResultSprites::Replay(96)});
        // The tag refers to entry 0 of the sprite set, the single sprite set just before. The
        // callback receives the words after translation, so "Start" would become "<sprite=0>
        // Start".
        text->SetProcessTranslationCallback([](const std::string& translated) { return "<sprite=0> " + translated; });
    }
    auto* button = object->AddComponent<ui::Button>();
    button->SetTargetGraphic(face);
    return button;
}

// One level block of a progress row, copied once per level.
Object* SceneWidgets::ProgressBlockTemplate(Object* holder) {
    Object* block = Object::CreateRect("m10_ProgressBlock_Template", holder);
    // The same size as the grid cells in MakeProgressBar; change the two together.
    block->Transform().SetSizeDelta({130, 100});
    ui::Image* background = SlicedPanel(block, Color{0, 0, 0, 0.1f}, 26);
    background->SetRaycastTarget(false);
    Object* number = SceneLayout::Stretched("Number", block);
    ui::Text* text = SceneLayout::AddText(number, "", 56, Color{0, 0, 0, 0.2f});
    text->SetAlignment(ui::TextAlignment::Midline);
    text->SetRaycastTarget(false);
    Object* picture = SceneLayout::Anchored("Picture", block, {0.5f, 0.5f}, {70, 70});
    ui::Image* image = SceneLayout::AddImage(picture, nullptr, Color::White());
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    auto* prototype = block->AddComponent<ProgressBlock>();
    prototype->backgroundImage = background;
    prototype->levelNumberText = text;
    prototype->image = image;
    std::shared_ptr<engine::Sprite> panel = background->GetSprite();
    // The three arrow shapes share the background's own rounded panel, so the block keeps one
    // outline wherever in the row it uses them.
    prototype->arrow = prototype->arrowStart = prototype->arrowEnd = panel;
    prototype->star = Star(96, false);
    prototype->borderedStar = Star(96, true);
    prototype->trophy = LevelSprites::Trophy(100);
    block->SetActive(false);
    return block;
}

// Lays the blocks out in a single centred row that does not wrap. Five blocks take 5 * 130 + 4 * 8
// = 682 of the 760 wide holder on a standard topic page.
ProgressBar* SceneWidgets::MakeProgressBar(Object& holder, Object* blockTemplate) {
    auto* grid = holder.AddComponent<ui::GridLayout>();
    grid->SetCellSize({130, 100});
    grid->SetSpacing({8, 0});
    grid->SetConstraint(ui::GridConstraint::FixedRowCount);
    grid->SetConstraintCount(1);
    grid->SetAlignment(ui::ChildAlignment::MiddleCenter);
    auto* bar = holder.AddComponent<ProgressBar>();
    // Must be set before Initalize, which the option call runs directly on the returned bar.
    bar->blockTemplate = blockTemplate;
    return bar;
}

// The shadow is a sibling created before the card, 12 lower, so it shows beneath it. Only the card
// is returned: moving or hiding that object alone leaves the shadow where it is.
Object* SceneWidgets::Card(const std::string& name, Object* parent, Vector2 size, Vector2 offset, Color color) {
    Object* shadow = SceneLayout::Anchored(name + "_Shadow", parent, {0.5f, 0.5f}, size, offset + Vector2{0, -12});
    SlicedPanel(shadow, {0, 0, 0, 0.12f}, 56)->SetRaycastTarget(false);
    Object* card = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, size, offset);
    SlicedPanel(card, color, 56)->SetRaycastTarget(false);
    return card;
}

// top means the same as for a paging view. The caption is 110 high, so its centre lies 55 further
// down.
Object* SceneWidgets::Caption(const std::string& name, Object* parent, const std::string& key, float top) {
    Object* caption = SceneLayout::Anchored(name, parent, {0.5f, 1}, {900, 110}, {0, -top - 55});
    TranslatedText* text = AddTranslatedText(caption, "^" + key, 80, Color::White());
    text->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    return caption;
}

TopicMenuScene TopicMenuScene::Build(SelectStandardTopicMenu& standardMenu, Object* standardContent, SelectCustomTopicMenu& customMenu,
                                     Object* customContent) {
    TopicMenuScene scene;
    // Registered ahead of the captions and buttons below, which choose their outline material by
    // name.
    engine::FontLibrary::RegisterMaterial("Barlow Bold TMP - Outline", {SceneLayout::BoldFont, 0.12f, Color::Black()});

    // Standard topics: one big page per topic, under the question it is about.
    SceneWidgets::Caption("m10_Question_Caption", standardContent, "questionTopic", 190);
    // Starts at 300, exactly where the caption above ends: 190 + 110.
    PagingScroller standard = PagingScroller::Build("m10_Scroller_QuestionType", standardContent, 300, {1125, 1500}, true);
    standard.content->SetName("m10_Scroller_QuestionType_Panel");
    scene.standardScroller = standard.root;
    SelectStandardTopicMenu::SceneReferences s;
    s.topicScroller = standard.snap;
    s.scrollerPanel = standard.content;
    // Both templates hang on the screen's content area, outside the panel whose children are laid
    // out as pages.
    s.optionTemplate = StandardTopicTemplate(standardContent);
    UseProgressBars(SceneWidgets::ProgressBlockTemplate(standardContent));
    s.continueButton = SceneWidgets::ForwardButton("m10_Continue_Button", standardContent, "continue");
    standardMenu.Configure(s);

    // Custom topics: what the question shows above, what the answers show below.
    SceneWidgets::Caption("m2_Questions_Caption", customContent, "questionTopic", 170);
    // Covers 275 to 835 below the top; the answers' caption begins at 850 and their view at 955.
    PagingScroller questions = PagingScroller::Build("m2_Scroller_Questions", customContent, 275, {1125, 560}, true);
    questions.content->SetName("m2_Scroller_Questions_Panel");
    SceneWidgets::Caption("m2_Answers_Caption", customContent, "answerTopic", 850);
    PagingScroller answers = PagingScroller::Build("m2_Scroller_Answers", customContent, 955, {1125, 560}, true);
    answers.content->SetName("m2_Scroller_Answers_Panel");
    scene.questionScroller = questions.root;
    scene.answerScroller = answers.root;

    SelectCustomTopicMenu::SceneReferences c;
    // This menu is given the root objects of its scrollers, while the standard menu gets the
    // ScrollSnapRect itself.
    c.questionScroller = questions.root;
    c.answerScroller = answers.root;
    c.questionScrollerPanel = questions.content;
    c.answerScrollerPanel = answers.content;
    c.scrollerOptionTemplate = CustomTopicTemplate(customContent);

    // The progress ring is made of stacked discs: a faint one, a green one that fills up, and one
    // in the background colour that hides the middle. The order of creation matters, as each
    // covers the one before.
    Object* info = SceneLayout::Anchored("m2_ProgressInfo", customContent, {0.5f, 0}, {260, 260}, {0, 450});
    SceneLayout::AddImage(info, SceneSprites::Disc(260), Color{0, 0, 0, 0.15f})->SetRaycastTarget(false);
    Object* green = SceneLayout::Stretched("m2_Progress_Circle_Green", info);
    c.progressCircleGreen = SceneLayout::AddImage(green, SceneSprites::Disc(260), GameColor::Green);
    // Recolours the disc from the current palette. It works on the object it is handed and
    // captures nothing, so it holds no pointer that could go stale.
    green->AddComponent<PaletteListener>(
        [](Object& self) { self.GetComponent<ui::Image>()->SetColor(GamePalette::Current().right); });
    c.progressCircleGreen->SetType(ui::ImageType::Filled);
    // Starts as an empty ring.
    c.progressCircleGreen->SetFillAmount(0);
    c.progressCircleGreen->SetRaycastTarget(false);
    Object* hole = SceneLayout::Stretched("m2_Progress_Circle_Inner", info);
    // 260 - 60 = 200 leaves a ring 30 wide, and the text box below, 260 - 80 = 180, fits inside
    // the hole.
    hole->Transform().SetSizeDelta({-60, -60});
    SceneLayout::AddImage(hole, SceneSprites::Disc(200), GameColor::Background)->SetRaycastTarget(false);
    Object* percent = SceneLayout::Stretched("m2_Progress_Percent_Text", info);
    percent->Transform().SetSizeDelta({-80, -80});
    c.progressPercentText = SceneLayout::AddText(percent, "", 64, SceneWidgets::Ink);
    c.progressPercentText->SetAlignment(ui::TextAlignment::Midline);
    c.progressPercentText->SetRaycastTarget(false);
    c.progressInfo = info;

    // Stands to the right of the ring at the same height: it covers 180 to 510 from the middle,
    // while the ring ends at 130.
    Object* best = SceneLayout::Anchored("m2_highScore", customContent, {0.5f, 0}, {330, 220}, {345, 450});
    SlicedPanel(best, SceneWidgets::CardColor, 48)->SetRaycastTarget(false);
    Object* bestTitle = SceneLayout::Anchored("m2_highScoreTitle", best, {0.5f, 1}, {300, 56}, {0, -42});
    AddTranslatedText(bestTitle, "^highScore", 44, GameColor::SubtitleColor);
    Object* bestText = SceneLayout::Anchored("m2_highScoreText", best, {0.5f, 0.5f}, {300, 80}, {0, -5});
    c.highScoreText = SceneLayout::AddText(bestText, "", 64, SceneWidgets::Ink);
    bestText->AddComponent<PaletteListener>([](Object& self) {
        // The check mark is drawn in the palette's colour, so a new palette needs a new sprite in
        // the text's set; the text colour is left alone.
        self.GetComponent<ui::Text>()->SetSpriteSet({LevelSprites::Check(64, GamePalette::Current().right)});
    });
    c.highScoreText->SetRaycastTarget(false);
    Object* bestTime = SceneLayout::Anchored("m2_highScoreTimeText", best, {0.5f, 0}, {300, 56}, {0, 42});
    c.highScoreTimeText = SceneLayout::AddText(bestTime, "", 44, GameColor::SubtitleColor);
    c.highScoreTimeText->SetRaycastTarget(false);
    // Starts hidden; the menu gets the object and can show it once there is a score.
    best->SetActive(false);
    c.highScore = best;

    c.continueButton = SceneWidgets::ForwardButton("m2_Continue_Button", customContent, "continue");
    customMenu.Configure(c);

    if (RegionsGenerator* loader = RegionsGenerator::Instance) {
        // The hooks copy these pointers, so both menus must outlive any call the loader makes.
        // Configure has already run for both by then, which gives them their panels and templates
        // before any options are made.
        SelectStandardTopicMenu* standardPages = &standardMenu;
        SelectCustomTopicMenu* customPages = &customMenu;
        loader->hooks.InitializeCustomTopicScrollerOptions = [customPages] { customPages->InitializeScrollerOptions(); };
        loader->hooks.InitializeStandardTopicScrollerOptions = [standardPages] { standardPages->InitializeScrollerOptions(); };
    }
    return scene;
}
