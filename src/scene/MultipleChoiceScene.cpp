/*
 * Builds the multiple-choice screen in code: the question box, six answer slots, the answer's
 * subtitle and the pictures for marks and zoom buttons. The pictures are painted from distance
 * functions, which give a pixel's distance to a shape and are turned into alpha at its edge. Build
 * collects pointers to the objects in a references struct, creates the quiz component from it once
 * it is filled, and then connects the quiz to the shared map references, the game controller and
 * the loader. The last two are optional, and their connections are left out when they do not
 * exist.
 */
#include "scene/MultipleChoiceScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/RegionsGenerator.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "scene/PaintedPictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "maps/MapReferences.h"
#include "quiz/MultipleChoiceOption.h"
#include "quiz/MultipleChoiceQuiz.h"
#include "quiz/Question.h"
#include "scene/ContentAreaFitter.h"
#include "scene/SafeAreaFitter.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "scene/ResultSprites.h"
#include "ui/PaletteListener.h"

namespace {

// The length of (x, y) without hypot's care for overflow, which no picture needs.
inline float FastLength(float x, float y) { return std::sqrt(x * x + y * y); }

using engine::Color;
using engine::Object;
using engine::Vector2;

// Turns a distance in pixels, negative inside the shape, into opacity with a soft edge one pixel
// wide: -0.5 or less gives 1, the outline itself 0.5, and 0.5 or more gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// The distance function takes picture coordinates in pixels, with y growing downwards, and returns
// a signed distance. The colour is the same in every pixel, even the clear ones, and the shape
// shows in alpha alone.
template <typename Distance>
std::vector<std::uint8_t> Paint(int size, const Distance& distance, Color color = Color::White()) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 255);
    // Clamping comes first because converting a float outside the byte's range is undefined;
    // adding 0.5 rounds, so 0.5 becomes 128.
    auto channel = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float alpha = Coverage(distance(x + 0.5f, y + 0.5f));
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = channel(color.r);
            p[1] = channel(color.g);
            p[2] = channel(color.b);
            p[3] = channel(alpha * color.a);
        }
    return rgba;
}

// A white stroke with a soft dark rim, so a mark reads over white flags as well as dark ones.
template <typename Distance>
std::vector<std::uint8_t> PaintWithRim(int size, float rim, const Distance& distance) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = distance(x + 0.5f, y + 0.5f);
            // The rim is the same shape grown by rim pixels, black at 45 % opacity, and the white
            // stroke is laid over it.
            float inner = Coverage(d), outer = Coverage(d - rim) * 0.45f;
            float alpha = inner + (1 - inner) * outer;
            // The colour is stored without alpha multiplied in, hence the division; a fully clear
            // pixel is kept from dividing by zero. On the stroke's outline, inner is 0.5 and outer
            // 0.45, so alpha is 0.725, the grey 176 and the alpha byte 185.
            std::uint8_t grey = static_cast<std::uint8_t>((alpha > 0 ? 255 * inner / alpha : 0) + 0.5f);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = p[1] = p[2] = grey;
            p[3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
        }
    return rgba;
}

// Distance from point p to the line from a to b. Clamping t to 0..1 measures from the nearer end
// beyond the line, which gives strokes round ends: for (0,0) to (10,0) and the point (13,4), t is
// 1.3, becomes 1, and the distance is 5. The two ends must differ, or the division is by zero.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.f, 1.f);
    return FastLength(px - (ax + t * vx), py - (ay + t * vy));
}

// The shared map references outlive the scene; the pictures kept there go with the scene, before
// the program's static state (the sprites' own bookkeeping) is torn down.
class ReleaseZoomPictures : public engine::Component {
protected:
    // Build paints the zoom pictures only when both are empty, so emptying them here also lets the
    // next scene paint its own.
    void OnDestroy() override {
        MapReferences& maps = MapReferences::Instance();
        maps.zoomInImage.reset();
        maps.zoomOutImage.reset();
        maps.solidCircle.reset();
    }
};

// The sea behind the small maps.
constexpr Color MapWater{0.83f, 0.93f, 0.96f, 1};

// Resting tilts of the six slots: a little life without hurting legibility.
constexpr float SlotRotations[6] = {-1.5f, 1.5f, 1.f, -1.f, 1.5f, -1.5f};
// Where the slots rest for questions whose layout keeps them (text options of four).
constexpr Vector2 RestingPositions[6] = {{-288, 355}, {288, 355}, {-288, -205}, {288, -205}, {-406, -205}, {407, -205}};

// Positions count from the parent's centre, with y growing upwards, the opposite of the painted
// pictures.
Object* Rect(const std::string& name, Object* parent, Vector2 size, Vector2 position = {0, 0}) {
    return SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, size, position);
}

// Slicing keeps the corners unscaled at any panel size: borders of 52 leave 56 of the 160 pixels
// in the middle to stretch, and the default radius of 48 lies within the border.
engine::ui::Image* Panel(Object* object, Color color, int radius = 48) {
    engine::ui::Image* image = SceneLayout::AddImage(object, SceneSprites::RoundedPanel(160, 160, radius), color);
    image->SetType(engine::ui::ImageType::Sliced);
    image->SetSliceBorder({52, 52, 52, 52});
    return image;
}

// The size is the upper limit of the automatic sizing, and 24 the lower one; callers that need
// another range set it afterwards. The text starts empty.
engine::ui::Text* Label(Object* object, float size, Color color) {
    engine::ui::Text* text = SceneLayout::AddText(object, "", size, color);
    text->SetAutoSize(true);
    text->SetFontSizeRange(24, size);
    text->SetRaycastTarget(false);
    return text;
}

// The image starts without a sprite. It ignores taps unless the caller turns them on again, as
// BuildOption does for the primary picture.
engine::ui::Image* Picture(Object* object) {
    engine::ui::Image* image = SceneLayout::AddImage(object, nullptr, Color::White());
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A round zoom button with the magnifier on it; the map swaps its picture when it zooms.
Object* MagnifyButton(const std::string& name, Object* parent, Vector2 position, float size,
                      engine::ui::Button*& button, engine::ui::Image*& image) {
    // The button and its image go back through the reference parameters, so a caller can have them
    // written straight into its references struct.
    Object* object = Rect(name, parent, {size, size}, position);
    image = SceneLayout::AddImage(object, MultipleChoiceScene::Magnifier(static_cast<int>(size), true), Color::White());
    engine::Object* disc = Rect(name + "_Back", object, {size, size});
    SceneLayout::AddImage(disc, SceneSprites::Disc(static_cast<int>(size)), Color{0, 0, 0, 0.35f})->SetRaycastTarget(false);
    disc->SetAsFirstSibling();
    button = object->AddComponent<engine::ui::Button>();
    button->SetTransition(engine::ui::SelectableTransition::None);
    return object;
}

// Builds one slot, index 0 to 5, while object names count from 1: index 0 becomes q_MC_Option_1.
// The overlay is appended to the shared list, so calling this in index order keeps list positions
// equal to slot numbers.
MultipleChoiceOption* BuildOption(int index, Object* parent, std::vector<engine::ui::Image*>& overlays) {
    std::string name = "q_MC_Option_" + std::to_string(index + 1);
    Object* option = Rect(name, parent, {550, 520}, RestingPositions[index]);
    option->Transform().SetLocalEulerAngles({0, 0, SlotRotations[index]});
    MultipleChoiceOption::References r;
    r.index = index;
    r.buttonImage = Panel(option, MultipleChoiceOption::OptionButtonColor);
    r.button = option->AddComponent<engine::ui::Button>();
    r.button->SetTransition(engine::ui::SelectableTransition::None);

    // The map goes in as the mask's second child: after an empty slot, under the fader.
    Object* mask = Rect(name + "_Mask", option, {500, 473});
    r.maskImage = Panel(mask, MapWater, 40);
    r.maskImage->SetRaycastTarget(false);
    mask->AddComponent<engine::ui::Mask>()->SetShowMaskGraphic(true);
    SceneLayout::Stretched(name + "_MapSlot", mask);
    Object* fader = SceneLayout::Stretched(name + "_MapFader", mask);
    r.mapFaderImage = SceneLayout::AddImage(fader, nullptr, Color{1, 1, 1, 0});
    r.mapFaderImage->SetRaycastTarget(false);

    Object* primary = Rect(name + "_Image", option, {500, 290});
    r.primaryImage = Picture(primary);
    // Flags, shields and birds show no card: the picture itself takes the tap.
    r.primaryImage->SetRaycastTarget(true);
    // Stretched over the primary picture, so the overlay follows when that one is moved or
    // resized.
    Object* overlay = SceneLayout::Stretched(name + "_Image_Overlay", primary);
    r.overlayImage = Picture(overlay);
    overlays.push_back(r.overlayImage);

    Object* text = Rect(name + "_Text", option, {270, 150}, {9, 35});
    r.primaryText = Label(text, 62.5f, Color::Black());
    Object* subtitle = Rect(name + "_Subtitle", option, {330, 70}, {9, -150});
    r.subtitleText = Label(subtitle, 44, MultipleChoiceOption::SubtitleColor());
    r.subtitleText->SetFontSizeRange(20, 44);

    // Larger than the card of 550 by 520, so the mark's area reaches 12.5 past the sides and 27.5
    // past the top and bottom.
    Object* mark = Rect(name + "_Correct", option, {575, 575});
    r.correctImage = Picture(mark);
    // The corner opposite the magnifier; one name for all six, as a script cannot know which option was right.
    Object* badge = Rect("q_MC_Option_Badge", option, {110, 110}, {-160, 150});
    r.badgeImage = Picture(badge);
    badge->SetActive(false);

    // The first four slots alone get a magnifier and an entry in the map references; slots 4 and 5
    // have a mask but are not registered there.
    if (index < 4) {
        Object* magnify = Rect(name + "_Magnify", option, {110, 110}, {195, 180});
        engine::ui::Button* button = nullptr;
        engine::ui::Image* image = nullptr;
        MagnifyButton(name + "_Button_Magnify", magnify, {0, 0}, 96, button, image);
        // The option keeps the holder around the button, while the map references below keep the
        // button's own object. Switching one off is therefore not the same as switching the other.
        r.magnifyObject = magnify;
        r.magnifyButton = button;
        r.magnifyImage = image;
        MapReferences& maps = MapReferences::Instance();
        maps.q_MC_Option_Masks[static_cast<std::size_t>(index)] = mask;
        maps.q_MC_Option_Button_Magnifies[static_cast<std::size_t>(index)] = &button->GetObject();
    }
    // Added last, when the references are filled in.
    return option->AddComponent<MultipleChoiceOption>(r);
}

}  // namespace

// Two strokes meet at the elbow (0.42, 0.72), and the smaller distance joins them into one shape.
// Subtracting 0.07 of the size makes that half the stroke's width: at 256 pixels about 17.9, with
// a rim of about 7.7. All measures scale with the size, which is part of the cache key.
std::shared_ptr<engine::Sprite> MultipleChoiceScene::CorrectMark(int size) {
    return PaintedPictures::Cached(PaintedPictures::Key("MultipleChoiceScene::CorrectMark", size), size, size, "ui_mark_correct", [size] {
        float s = static_cast<float>(size);
        return PaintWithRim(size, s * 0.03f, [s](float x, float y) {
            float d = std::min(Segment(x, y, s * 0.22f, s * 0.52f, s * 0.42f, s * 0.72f),
                               Segment(x, y, s * 0.42f, s * 0.72f, s * 0.78f, s * 0.3f));
            return d - s * 0.07f;
        });
    });
}

// The two diagonals cross in the middle; stroke and rim have the tick's proportions, so the two
// marks look equally heavy.
std::shared_ptr<engine::Sprite> MultipleChoiceScene::IncorrectMark(int size) {
    return PaintedPictures::Cached(PaintedPictures::Key("MultipleChoiceScene::IncorrectMark", size), size, size, "ui_mark_incorrect", [size] {
        float s = static_cast<float>(size);
        return PaintWithRim(size, s * 0.03f, [s](float x, float y) {
            float d = std::min(Segment(x, y, s * 0.27f, s * 0.27f, s * 0.73f, s * 0.73f),
                               Segment(x, y, s * 0.73f, s * 0.27f, s * 0.27f, s * 0.73f));
            return d - s * 0.07f;
        });
    });
}

std::shared_ptr<engine::Sprite> MultipleChoiceScene::QuestionMark(int size) {
    // Printed in a darker tone of the pale question box: a placeholder for the tick or the cross
    // that the answer brings, not a button.
    return PaintedPictures::Cached(PaintedPictures::Key("MultipleChoiceScene::QuestionMark", size), size, size, "ui_mark_question", [size] {
        float s = static_cast<float>(size);
        return Paint(size, [s](float x, float y) {
            // The hook: three quarters of a ring opening to the lower left, then the stem and the dot.
            float cx = s * 0.5f, cy = s * 0.34f, r = s * 0.18f, stroke = s * 0.075f;
            // The angle runs from the left (-pi) over the top (-pi/2) and the right (0) to the
            // bottom (pi/2). Keeping angles below pi/2 drops just the lower left quarter, and the
            // arc ends at the bottom, where the stem begins.
            float angle = std::atan2(y - cy, x - cx);  // y grows downwards in the picture
            float ring = std::abs(FastLength(x - cx, y - cy) - r);
            bool onArc = angle < std::numbers::pi_v<float> * 0.5f;
            // Outside the arc a huge distance takes the hook out of the minimum below.
            float hook = onArc ? ring : 1e9f;
            float stem = Segment(x, y, cx, cy + r, cx, s * 0.6f);
            // The dot has its own radius, 1.25 strokes, already taken off here, so the minimum
            // below does not subtract the stroke from it again.
            float dot = FastLength(x - cx, y - s * 0.82f) - stroke * 1.25f;
            return std::min({hook - stroke, stem - stroke, dot});
        }, Color{0.62f, 0.56f, 0.33f, 1});
    });
}

// The flag is part of the cache key, or both directions would share one picture.
std::shared_ptr<engine::Sprite> MultipleChoiceScene::Magnifier(int size, bool zoomIn) {
    return PaintedPictures::Cached(PaintedPictures::Key("MultipleChoiceScene::Magnifier", size, static_cast<int>(zoomIn)), size, size, zoomIn ? "ui_zoom_in" : "ui_zoom_out", [size, zoomIn] {
        float s = static_cast<float>(size);
        return Paint(size, [s, zoomIn](float x, float y) {
            float cx = s * 0.43f, cy = s * 0.43f, r = s * 0.2f, stroke = s * 0.05f;
            float ring = std::abs(FastLength(x - cx, y - cy) - r);
            // Starts at 0.58 of the size both ways, on the lower right of the ring. Taking off 0.4
            // strokes here and a whole one at the end makes the handle thicker than the ring: at
            // size 100 the half-widths are 7 and 5.
            float handle = Segment(x, y, cx + r * 0.75f, cy + r * 0.75f, s * 0.76f, s * 0.76f) - stroke * 0.4f;
            float minus = Segment(x, y, cx - r * 0.5f, cy, cx + r * 0.5f, cy);
            float plus = zoomIn ? Segment(x, y, cx, cy - r * 0.5f, cx, cy + r * 0.5f) : 1e9f;
            // Scaling the bars' distances by 1.4 thins them to a half-width of stroke / 1.4, about
            // 3.6 at size 100. Without the plus, its huge distance never wins the minimum.
            return std::min({ring, handle, minus * 1.4f, plus * 1.4f}) - stroke;
        });
    });
}

// The order matters: the references must be filled before the quiz component is made from them,
// and the quiz must exist before the game controller and the loader are given it.
MultipleChoiceScene MultipleChoiceScene::Build() {
    MultipleChoiceScene scene;
    scene.root = engine::Object::CreateRect("q_MC");
    scene.root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(QuizCanvasOrder);
    Object* safeArea = engine::Object::CreateRect("q_MC_SafeArea", scene.root);
    safeArea->AddComponent<SafeAreaFitter>();
    Object* content = SceneLayout::Stretched("q_MC_ContentArea", safeArea);
    content->Transform().SetSizeDelta({0, -SceneLayout::BannerStripHeight});
    content->Transform().SetAnchoredPosition({0, SceneLayout::BannerStripHeight / 2});
    content->AddComponent<ContentAreaFitter>();

    MultipleChoiceQuiz::SceneReferences r;
    r.outlinedPrimaryTextMaterial = SceneLayout::BoldOutlineMaterial;
    // A static member shared by the options, set before the first of them is built.
    MultipleChoiceOption::outlinedPrimaryTextMaterial = SceneLayout::BoldOutlineMaterial;

    // Question box: its own picture is the pale card behind texts and maps.
    Object* box = Rect("q_MC_Question_Box", content, {550, 500}, {-1.4f, 675});
    Panel(box, GameColor::PaleYellow, 56)->SetRaycastTarget(false);
    r.questionBox = box;
    // The map's frame is larger than the box that holds it, reaching 94 past each side and 80 past
    // the top and bottom.
    Object* mask = Rect("q_MC_Question_Box_Mask", box, {738, 660});
    r.questionBoxMaskImage = Panel(mask, MapWater, 48);
    r.questionBoxMaskImage->SetRaycastTarget(false);
    mask->AddComponent<engine::ui::Mask>()->SetShowMaskGraphic(true);
    Object* picture = Rect("q_MC_Question_Box_Image", box, {900, 500});
    r.questionBoxImage = Picture(picture);
    Object* overlay = SceneLayout::Stretched("q_MC_Question_Box_Image_Overlay", picture);
    r.questionBoxOverlayImage = Picture(overlay);
    Object* text = Rect("q_MC_Question_Box_Text", box, {412, 231}, {5, 35});
    r.questionBoxText = Label(text, 80, Color::White());
    r.questionBoxText->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    Object* subtitle = Rect("q_MC_Question_Subtitle", box, {940, 110}, {5, -145});
    r.questionSubtitle = subtitle;
    r.questionSubtitleText = Label(subtitle, 80, MultipleChoiceOption::SubtitleColor());
    r.questionSubtitleText->SetFontSizeRange(24, 80);
    r.questionSubtitleText->GetObject().Transform().SetSizeDelta({940, 110});
    // In the top right corner of the map's frame, a little way in from its edges.
    Object* magnifyHolder = Rect("q_MC_Question_Box_MagnifyHolder", box, {120, 120}, {738.f / 2 - 75, 660.f / 2 - 75});
    // Fills the question's button and image in r, which the quiz needs and the map references read
    // again further down.
    MagnifyButton("q_MC_Question_Box_Magnify", magnifyHolder, {0, 0}, 110, r.questionMagnifyButton, r.questionBoxMagnifyImage);

    r.optionsParent = Rect("q_MC_Options", content, {1125, 1200}, {0, -257});
    // The slots' places reach past the canvas's width at full size; the whole grid is drawn a
    // little smaller so the outer cards keep a margin on a phone.
    r.optionsParent->Transform().SetLocalScale({0.9f, 0.9f, 1});
    // Ascending order matters, as each call appends its overlay: mcOptsImgOverlays[i] must belong
    // to options[i].
    for (int i = 0; i < 6; ++i) r.options[static_cast<std::size_t>(i)] = BuildOption(i, r.optionsParent, r.mcOptsImgOverlays);
    scene.options = r.options;

    Object* answerSubtitle = Rect("q_MC_Answer_Subtitle", content, {940, 100}, {0, -775});
    r.answerSubtitle = answerSubtitle;
    r.answerSubtitleText = Label(answerSubtitle, 56, MultipleChoiceQuiz::AnswerSubtitleColor);
    r.answerSubtitleText->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    answerSubtitle->SetActive(false);

    scene.quiz = scene.root->AddComponent<MultipleChoiceQuiz>(r);

    MapReferences& maps = MapReferences::Instance();
    maps.q_MC_Question_Box_Mask = mask;
    maps.q_MC_Question_Box_Magnify = &r.questionMagnifyButton->GetObject();
    // Pictures already present are left in place; both must be empty for new ones to be painted.
    if (!maps.zoomInImage && !maps.zoomOutImage) {
        maps.zoomInImage = Magnifier(110, true);
        maps.zoomOutImage = Magnifier(110, false);
    }
    scene.root->AddComponent<ReleaseZoomPictures>();
    if (GameController* game = GameController::Instance) {
        // This stores the address of the controller's own member, not a copy, so it holds only as
        // long as the controller lives.
        maps.OnNewMCQuestion = &game->OnNewMCQuestion;
        game->correctWhiteImageFaded = CorrectMark(256);
        game->incorrectWhiteImageFaded = IncorrectMark(256);
        game->questionMarkSprite = QuestionMark(256);
        // The three marks above have fixed colours and are set once, whereas the badges are
        // fetched anew whenever the listener calls. The controller is looked up on each call
        // instead of being captured, and without one nothing happens.
        scene.root->AddComponent<PaletteListener>([](Object&) {
            if (GameController* game = GameController::Instance) {
                game->correctBadge = ResultSprites::Badge(128, true);
                game->incorrectBadge = ResultSprites::Badge(128, false);
            }
        });
        // Both quizzes are set in one call, so the location quiz is passed back as it stands and
        // just the multiple-choice one changes.
        game->SetQuizzes(game->LocationQuiz(), scene.quiz);
    }
    // Asks for the selected quiz at the time of the call, which need not be the one built here.
    // Without a quiz or a question the answer is null, so callers must expect that.
    maps.CurrentQuestionTopic = [] {
        Quiz* quiz = Quiz::Selected();
        return quiz && quiz->Question() ? quiz->Question()->Topic() : nullptr;
    };
    maps.CurrentOptionTopic = [] {
        Quiz* quiz = Quiz::Selected();
        return quiz && quiz->Question() ? quiz->Question()->OptionTopic() : nullptr;
    };
    if (RegionsGenerator* loader = RegionsGenerator::Instance) {
        MultipleChoiceQuiz* quiz = scene.quiz;
        // The hook captures a plain pointer, so it may run only while this scene's quiz exists. A
        // later Build replaces the hook with one for its own quiz.
        loader->hooks.RepositionZoomButtonsForGlobe = [quiz] { quiz->RepositionZoomButtonsForGlobe(); };
    }
    return scene;
}
