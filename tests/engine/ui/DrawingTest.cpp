// Draws a demo scene headless and probes pixels of the picture: plain, rotated and faded images,
// rich text with an inline sprite, a mask over a wider child, a grid and a progress circle.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/SteppedScene.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Magnifier.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr int Width = 1125, Height = 2436;  // one unit is one pixel

std::shared_ptr<Sprite> Plain(Color c, int size = 16, const char* name = "plain") {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>(c.r * 255);
        px[i + 1] = static_cast<std::uint8_t>(c.g * 255);
        px[i + 2] = static_cast<std::uint8_t>(c.b * 255);
        px[i + 3] = static_cast<std::uint8_t>(c.a * 255);
    }
    return Sprite::FromPixels(size, size, std::move(px), name);
}

// An element placed by its centre, in units from the screen's top-left.
Object* Place(const char* name, Object* parent, Vector2 centreFromTopLeft, Vector2 size) {
    Object* o = Object::CreateRect(name, parent);
    o->Transform().SetAnchors({0, 1}, {0, 1});
    o->Transform().SetSizeDelta(size);
    o->Transform().SetAnchoredPosition({centreFromTopLeft.x, -centreFromTopLeft.y});
    return o;
}

Image* AddImage(Object* o, Color color, std::shared_ptr<Sprite> sprite = nullptr) {
    auto* image = o->AddComponent<Image>();
    image->SetColor(color);
    if (sprite) image->SetSprite(std::move(sprite));
    return image;
}

::testing::AssertionResult Near(Color seen, Color expected, float tolerance = 0.08f) {
    if (std::fabs(seen.r - expected.r) <= tolerance && std::fabs(seen.g - expected.g) <= tolerance &&
        std::fabs(seen.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "seen (" << seen.r << ", " << seen.g << ", " << seen.b << "), expected ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

class DrawingTest : public SteppedScene, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        DisplayOptions options;
        options.headless = true;
        options.width = Width;
        options.height = Height;
        options.safeArea = {0, 0, Width, Height};
        options.software = GetParam();
        std::string error;
        display = Display::Create(options, &error);
        ASSERT_TRUE(display) << error;
        ASSERT_EQ(display->RendererName(), GetParam() ? "software" : "opengl");
        root = Object::CreateRect("Canvas");
        canvas = root->AddComponent<Canvas>();
        Object* background = Object::CreateRect("Background", root);
        background->Transform().SetAnchors({0, 0}, {1, 1});
        background->Transform().SetSizeDelta({0, 0});
        AddImage(background, Background);
    }

    Color Probe(int x, int yFromTop) { return display->PixelAt(x, yFromTop); }

    static constexpr Color Background{0.9f, 0.9f, 0.9f, 1};
    std::unique_ptr<Display> display;
    Object* root = nullptr;
    Canvas* canvas = nullptr;
};
}  // namespace

TEST_P(DrawingTest, DemoSceneDrawsWhereItsElementsAre) {
    // Given a scene of images, a text, a mask, a grid and a progress circle
    AddImage(Place("Red", root, {150, 150}, {200, 200}), Color(1, 0, 0));
    Object* rotated = Place("Rotated", root, {500, 150}, {200, 200});
    rotated->Transform().SetLocalEulerAngles({0, 0, 45});
    AddImage(rotated, Color(0, 0.8f, 0));
    AddImage(Place("Faded", root, {850, 150}, {200, 200}), Color(0, 0, 1, 0.5f));

    Object* label = Place("Label", root, {562, 450}, {1000, 200});
    auto* text = label->AddComponent<Text>();
    text->SetSpriteSet({Plain(Color(1, 0.85f, 0))});
    text->SetFontSize(90);
    text->SetText("Größe <sprite=0> <size=50%>klein</size> <color=\"red\">Été</color>");
    Object* outlined = Place("Outlined", root, {562, 650}, {1000, 160});
    auto* outlinedText = outlined->AddComponent<Text>();
    outlinedText->SetFontSize(110);
    outlinedText->SetColor(Color::White());
    outlinedText->SetMaterialName("Barlow Bold TMP Outline");
    outlinedText->SetText("Zürich São Paulo");

    Object* viewport = Place("Viewport", root, {300, 1000}, {300, 300});
    viewport->AddComponent<Mask>();
    AddImage(viewport, Color(1, 1, 1));
    AddImage(Place("Content", viewport, {-150, 150}, {900, 100}), Color(0.5f, 0, 0.5f));

    const Color cells[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    for (int i = 0; i < 6; ++i)
        AddImage(Place("Cell", root, {700.f + (i % 3) * 130, 920.f + (i / 3) * 130}, {120, 120}), cells[i]);

    Object* progress = Place("Progress", root, {300, 1500}, {300, 300});
    auto* circle = AddImage(progress, Color(0, 0, 0));
    circle->SetType(ImageType::Filled);
    circle->SetFillAmount(0.5f);
    circle->SetFillClockwise(true);
    Object* shadowed = Place("Shadowed", root, {800, 1500}, {200, 200});
    AddImage(shadowed, Color(1, 1, 1));
    auto* outline = shadowed->AddComponent<Outline>();
    outline->SetEffectColor(Color(0, 0, 0, 1));
    outline->SetEffectDistance({20, 20});

    // When it is drawn headless
    auto file = std::filesystem::temp_directory_path() / (GetParam() ? "ui-demo-software.png" : "ui-demo.png");
    ASSERT_TRUE(display->SaveScreenshot(file));
    EXPECT_TRUE(std::filesystem::file_size(file) > 1000);

    // Then each element shows where it was placed
    EXPECT_TRUE(Near(Probe(150, 150), {1, 0, 0}));
    EXPECT_TRUE(Near(Probe(20, 20), Background));
    EXPECT_TRUE(Near(Probe(500, 150), {0, 0.8f, 0}));
    EXPECT_TRUE(Near(Probe(590, 60), Background)) << "a corner of the unrotated square";
    EXPECT_TRUE(Near(Probe(500, 20), {0, 0.8f, 0})) << "the rotated square's top tip";
    EXPECT_TRUE(Near(Probe(850, 150), {0.45f, 0.45f, 0.95f})) << "half-transparent blue over grey";

    // the inline sprite sits on the text's first line
    const TextLayout& layout = text->Layout();
    ASSERT_EQ(layout.LineCount(), 1);
    Rect spriteRect;
    for (const LaidOutGlyph& g : layout.Glyphs())
        if (g.sprite == 0) spriteRect = g.spriteRect;
    ASSERT_GT(spriteRect.width, 0);
    Vector3 spriteCentre = label->Transform().TransformPoint({spriteRect.Center().x, spriteRect.Center().y, 0});
    EXPECT_TRUE(Near(Probe(static_cast<int>(spriteCentre.x), Height - static_cast<int>(spriteCentre.y)), {1, 0.85f, 0}));

    // the outlined white text has black edges around white glyphs
    int white = 0, black = 0;
    std::vector<std::uint8_t> pixels = display->ReadPixels();
    for (int y = 600; y < 700; ++y)
        for (int x = 100; x < 1025; ++x) {
            const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * Width + x) * 4];
            if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++white;
            if (p[0] < 15 && p[1] < 15 && p[2] < 15) ++black;
        }
    EXPECT_GT(white, 5000);
    EXPECT_GT(black, 5000);

    // the mask shows its child inside and hides the rest
    EXPECT_TRUE(Near(Probe(300, 1000), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Near(Probe(300, 900), {1, 1, 1})) << "the mask's own picture";
    EXPECT_TRUE(Near(Probe(520, 1000), Background)) << "the child outside the mask";

    EXPECT_TRUE(Near(Probe(700, 920), {1, 0, 0}));
    EXPECT_TRUE(Near(Probe(960, 1050), {1, 0, 1}));

    // a half circle filled clockwise from the top covers the right half
    EXPECT_TRUE(Near(Probe(400, 1500), {0, 0, 0}));
    EXPECT_TRUE(Near(Probe(200, 1500), Background));

    // the outline shows beyond the white square
    EXPECT_TRUE(Near(Probe(800, 1500), {1, 1, 1}));
    EXPECT_TRUE(Near(Probe(800 - 110, 1500 - 110), {0, 0, 0}));
}

TEST_P(DrawingTest, HiddenFadedAndSortedCanvasesDrawInOrder) {
    // Given a front canvas over the main one, an inactive element and a faded group
    Object* front = Object::CreateRect("Front");
    front->AddComponent<Canvas>()->SetSortingOrder(5);
    AddImage(Place("Cover", front, {100, 100}, {100, 100}), Color(0, 0, 1));
    AddImage(Place("Under", root, {100, 100}, {100, 100}), Color(1, 0, 0));
    Object* hidden = Place("Hidden", root, {300, 100}, {100, 100});
    AddImage(hidden, Color(1, 0, 0));
    hidden->SetActive(false);
    Object* group = Place("Group", root, {500, 100}, {100, 100});
    group->AddComponent<CanvasGroup>()->SetAlpha(0);
    AddImage(Place("InGroup", group, {0, 0}, {100, 100}), Color(1, 0, 0));
    auto* disabled = AddImage(Place("Disabled", root, {700, 100}, {100, 100}), Color(1, 0, 0));
    disabled->SetEnabled(false);

    // Then the higher sorting order is in front, and hidden things show nothing
    EXPECT_TRUE(Near(Probe(100, 100), {0, 0, 1}));
    EXPECT_TRUE(Near(Probe(300, 100), Background));
    EXPECT_TRUE(Near(Probe(550, 150), Background));
    EXPECT_TRUE(Near(Probe(700, 100), Background));

    // When the front canvas is sorted behind
    front->GetComponent<Canvas>()->SetSortingOrder(-1);
    Step();
    EXPECT_TRUE(Near(Probe(100, 100), {1, 0, 0}));
}

TEST_P(DrawingTest, RawImageShowsWhatWasDrawnIntoARenderTexture) {
    // Given a render texture that a green sub-tree was drawn into
    Object* source = Object::CreateRect("Source");
    source->SetActive(true);
    Object* green = Object::CreateRect("Green", source);
    green->Transform().SetSizeDelta({50, 100});
    green->Transform().SetAnchoredPosition({25, 50});  // the left half of a 100 x 100 area
    AddImage(green, Color(0, 1, 0));
    auto texture = RenderTexture::Create(64, 64);
    display->DrawInto(*texture, *source, Rect{0, 0, 100, 100});
    source->SetActive(false);

    // When a raw image shows it
    auto* raw = Place("Raw", root, {300, 300}, {200, 200})->AddComponent<RawImage>();
    raw->SetRenderTexture(texture);

    // Then the left half is green and the right half is clear
    EXPECT_TRUE(Near(Probe(250, 300), {0, 1, 0}));
    EXPECT_TRUE(Near(Probe(350, 300), Background));
}

TEST_P(DrawingTest, AMagnifierShowsTheSpotAroundItsFocusEnlargedInARing) {
    // Given a red square with a blue one beside it, and a lens of 440 units looking at the red one
    Object* source = Place("Source", root, {300, 300}, {400, 200});
    AddImage(Place("Red", source, {200, 100}, {20, 20}), Color(1, 0, 0));
    AddImage(Place("Blue", source, {260, 100}, {20, 20}), Color(0, 0, 1));
    Object* lensObject = Place("Lens", root, {700, 1200}, {440, 440});
    auto* lens = lensObject->AddComponent<Magnifier>();
    lens->source = source;
    lens->focus = {300, Height - 300.f};  // the red square's centre, world units from the bottom-left
    lens->magnification = 3;
    lens->background = {1, 1, 1, 1};
    lens->ringWidth = 10;

    // Then the lens's centre is red, three times as wide: still red 25 units off, blue from 150
    // units right (the blue square, 50 to 70 units off, times three), its background between
    EXPECT_TRUE(Near(Probe(700, 1200), {1, 0, 0}));
    EXPECT_TRUE(Near(Probe(725, 1200), {1, 0, 0}));
    EXPECT_TRUE(Near(Probe(870, 1200), {0, 0, 1}));
    EXPECT_TRUE(Near(Probe(800, 1200), {1, 1, 1}));
    EXPECT_TRUE(Near(Probe(700, 1200 - 215), lens->ringColor));
    // The squares still show where they are, and the lens takes no touches
    EXPECT_TRUE(Near(Probe(300, 300), {1, 0, 0}));
    EXPECT_FALSE(lens->HitTest({700, Height - 1200.f}));
}

TEST_P(DrawingTest, CanvasFollowsTheScreenSize) {
    // Given the canvas on a screen of the display's size
    Vector2 size = root->Transform().Size();
    EXPECT_FLOAT_EQ(size.x, 1125);
    EXPECT_FLOAT_EQ(size.y, 2436);
    // When the screen halves
    Screen::Set(Width / 2, Height / 2, 200, Rect{0, 0, Width / 2.f, Height / 2.f});
    Step();
    // Then the canvas keeps its reference width and its shape
    size = root->Transform().Size();
    EXPECT_FLOAT_EQ(size.x, 1125);
    EXPECT_NEAR(size.y, (Height / 2) * 1125.f / (Width / 2), 0.01);
    EXPECT_NEAR(root->Transform().Position().x, 1125 / 2.f, 0.01);
    Screen::Set(Width, Height, 420, Rect{0, 0, Width, Height});
}

TEST_P(DrawingTest, SlicedBordersKeepTheirSizeAndTheCutoffHidesFaintPixels) {
    // Given an 8 x 8 picture with a 2-pixel red frame around white, sliced at 2 pixels
    std::vector<std::uint8_t> px(8 * 8 * 4, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (x < 2 || y < 2 || x >= 6 || y >= 6) px[(y * 8 + x) * 4 + 1] = px[(y * 8 + x) * 4 + 2] = 0;
    auto framed = Sprite::FromPixels(8, 8, std::move(px), "framed");
    auto* sliced = AddImage(Place("Sliced", root, {400, 300}, {600, 200}), Color::White(), framed);
    sliced->SetType(ImageType::Sliced);
    sliced->SetSliceBorder({2, 2, 2, 2});
    sliced->SetPixelsPerUnit(0.1f);  // a sprite pixel is ten units

    // and a picture that is faint (alpha 0.3) everywhere, drawn with a cut-off of 0.5
    auto* faint = AddImage(Place("Faint", root, {900, 300}, {100, 100}), Color(0, 0, 0), Plain(Color(1, 1, 1, 0.3f)));
    faint->SetAlphaCutoff(0.5f);

    // Then the frame is 20 units wide however wide the image, and the centre stretches
    EXPECT_TRUE(Near(Probe(110, 300), {1, 0, 0}));
    EXPECT_TRUE(Near(Probe(400, 210), {1, 0, 0}));
    EXPECT_TRUE(Near(Probe(260, 300), {1, 1, 1}));
    EXPECT_TRUE(Near(Probe(400, 300), {1, 1, 1}));
    EXPECT_TRUE(Near(Probe(690, 300), {1, 0, 0}));
    // and the faint picture does not show at all
    EXPECT_TRUE(Near(Probe(900, 300), Background));
    faint->SetAlphaCutoff(0);
    Step();
    EXPECT_FALSE(Near(Probe(900, 300), Background, 0.02f));
}

TEST_P(DrawingTest, HostileMarkupDrawsWithoutHarm) {
    // Texts come from content files; none of these may crash or ask for absurd pictures.
    const std::string texts[] = {"<size=100000>W", "<size=1e30>W", "<size=-3>x", "\xff\xfe<b>\xc3</b>", "<sprite=99999999999>",
                           "<<<>>><><</>", "<color=#>x</color></color></size>", "<voffset=1e9em>x", std::string(5000, 'W')};
    float y = 100;
    for (const std::string& markup : texts) {
        auto* text = Place("Hostile", root, {562, y}, {1000, 100})->AddComponent<Text>();
        text->SetText(markup);
        text->SetAutoSize(true);
        y += 110;
    }
    EXPECT_FALSE(display->ReadPixels().empty());
    EXPECT_TRUE(Near(Probe(2, 2400), Background));
}

INSTANTIATE_TEST_SUITE_P(Renderers, DrawingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "OpenGL"; });
