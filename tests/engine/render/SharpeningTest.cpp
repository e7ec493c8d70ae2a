// A picture from a file is uploaded at the size it is shown at. Shown larger later, in a window it
// keeps being drawn from the coarse texture while a worker decodes the sharper one, and the frame
// after that one comes is drawn again by itself, though nothing in the scene changed. A large
// texture no frame has shown for a while is freed, and made again when the picture shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/Object.h"
#include "engine/SteppedScene.h"
#include "engine/Sprite.h"
#include "engine/render/Display.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class Sharpening : public SteppedScene {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("geoquiz-sharpen-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // A checkerboard of single pixels: grey when halved, black and white when sharp.
        std::vector<std::uint8_t> rgba(Side * Side * 4, 255);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                if ((x + y) % 2) std::fill_n(&rgba[(static_cast<std::size_t>(y) * Side + x) * 4], 3, std::uint8_t{0});
        ASSERT_TRUE(WritePng(folder / "board.png", Side, Side, rgba.data()));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::unique_ptr<Display> Make(bool background) {
        DisplayOptions options;
        options.headless = true;
        options.width = 400;
        options.height = 400;
        options.safeArea = {0, 0, 400, 400};
        options.partialRedraw = true;
        options.sharpenInBackground = background;
        std::string error;
        auto display = Display::Create(options, &error);
        EXPECT_TRUE(display) << error;
        return display;
    }

    ui::Image* Board(std::shared_ptr<Sprite> sprite) {
        Object* root = Object::CreateRect("Canvas");
        root->AddComponent<ui::Canvas>()->SetReferenceResolution({400, 400});
        Object* o = Object::CreateRect("Board", root);
        o->Transform().SetSizeDelta({32, 32});
        auto* image = o->AddComponent<ui::Image>();
        image->SetSprite(std::move(sprite));
        return image;
    }

    // The darkest and lightest grey in the middle of the frame.
    static int Contrast(Display& display) {
        std::vector<std::uint8_t> pixels = display.ReadPixels();
        int lo = 255, hi = 0;
        for (int y = 190; y < 210; ++y)
            for (int x = 190; x < 210; ++x) {
                int v = pixels[(static_cast<std::size_t>(y) * 400 + x) * 4];
                lo = std::min(lo, v), hi = std::max(hi, v);
            }
        return hi - lo;
    }

    static constexpr int Side = 256;
    std::filesystem::path folder;
};

TEST_F(Sharpening, AWindowDrawsTheCoarseTextureUntilTheSharpOneComesThenRedrawsByItself) {
    auto display = Make(true);
    auto sprite = Sprite::FromFile((folder / "board.png").string());
    ui::Image* image = Board(sprite);
    Step();
    display->DrawFrame();
    EXPECT_FALSE(sprite->IsDecoded()) << "shown small, the whole picture is never decoded";
    EXPECT_LT(Contrast(*display), 40);

    image->GetObject().Transform().SetSizeDelta({Side, Side});
    Step();
    display->DrawFrame();
    EXPECT_TRUE(sprite->DecodingAhead());
    EXPECT_LT(Contrast(*display), 40) << "the frame does not wait for the decode";

    for (int i = 0; i < 500 && !sprite->ReadyAtLevel(0); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Step();
    display->DrawFrame();
    long long redrawn = display->LastDrawnPixels();
    EXPECT_GE(redrawn, Side * Side) << "the picture is drawn again once its sharp copy came";
    EXPECT_GT(Contrast(*display), 200);
    EXPECT_FALSE(sprite->IsDecoded()) << "its pixels are freed once uploaded";
}

TEST_F(Sharpening, HeadlessFramesWaitForTheSharpCopy) {
    auto display = Make(false);
    auto sprite = Sprite::FromFile((folder / "board.png").string());
    ui::Image* image = Board(sprite);
    Step();
    display->DrawFrame();
    image->GetObject().Transform().SetSizeDelta({Side, Side});
    Step();
    display->DrawFrame();
    EXPECT_FALSE(sprite->DecodingAhead());
    EXPECT_GT(Contrast(*display), 200);
}

TEST_F(Sharpening, ALargeTextureNoFrameShowsIsFreedAndMadeAgainWhenShownAgain) {
    // Two megabytes of texture (1024 × 512) and a small one (the 256 × 256 board shown small)
    std::vector<std::uint8_t> rgba(1024 * 512 * 4, 255);
    for (std::size_t i = 0; i < rgba.size(); i += 8) rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
    ASSERT_TRUE(WritePng(folder / "large.png", 1024, 512, rgba.data()));
    auto display = Make(false);
    auto& renderer = static_cast<SdlRenderer&>(display->GetRenderer());
    ui::Image* small = Board(Sprite::FromFile((folder / "board.png").string()));
    Object* large = Object::CreateRect("Large", small->GetObject().Parent());
    large->Transform().SetSizeDelta({1024, 512});
    large->AddComponent<ui::Image>()->SetSprite(Sprite::FromFile((folder / "large.png").string()));
    Step();
    display->DrawFrame();
    std::size_t both = renderer.TextureBytes();
    ASSERT_GE(both, SdlRenderer::UnshownBytes);

    // Hidden while something else moves: after a while its texture goes, the small one stays
    large->SetActive(false);
    for (int i = 0; i <= SdlRenderer::UnshownDraws + 1; ++i) {
        small->GetObject().Transform().SetAnchoredPosition({static_cast<float>(i % 50), 0});
        Step();
        display->DrawFrame();
    }
    EXPECT_EQ(renderer.TextureBytes(), both - 1024 * 512 * 4);

    // Shown again, it is decoded and drawn as before
    large->SetActive(true);
    Step();
    display->DrawFrame();
    EXPECT_EQ(renderer.TextureBytes(), both);
    EXPECT_GT(Contrast(*display), 200);
}

}  // namespace
