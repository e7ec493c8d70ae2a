/*
 * Attaches the drawn topic symbols to a fresh set of standard topics and probes their pixels. Each
 * test builds its own Registry, lets TopicSprites::AttachTo fill the grey and coloured sprites of
 * the topics, and then reads those sprites directly or through Topic::Sprite. Which of the two
 * Topic::Sprite returns depends on the static RegionsGenerator::AreSymbolsColorized, state that
 * all tests of the process share.
 */
#include "scene/TopicSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/TopicController.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

// The objects are created in the constructor's body, after the members are initialised, so the
// scene already exists by then.
struct Registry {
    Registry() {
        object = engine::Object::Create("TopicController");
        topics = object->AddComponent<TopicController>();
        topics->AddStandardTopics();
    }
    // The setting is static and outlives the test, so it goes back to grey for the next one.
    ~Registry() { RegionsGenerator::AreSymbolsColorized = false; }
    std::vector<Topic*> All() const { return object->GetComponents<Topic>(); }
    engine::Scene scene;
    engine::Object* object;
    TopicController* topics;
};

// Starts at byte 3, the first alpha, and steps by whole pixels; a comparison that holds adds 1.
int OpaquePixels(const engine::Sprite& sprite) {
    int count = 0;
    for (std::size_t i = 3; i < sprite.Pixels().size(); i += 4) count += sprite.Pixels()[i] > 128;
    return count;
}

// The largest spread between the colour channels of a visible pixel: 0 for pure greys.
int ColourSpread(const engine::Sprite& sprite) {
    // A pixel of (200, 40, 40) has a spread of 160, one of (90, 90, 90) has 0. Pixels at or below
    // half alpha are left out, so faint edges don't count.
    int spread = 0;
    const auto& p = sprite.Pixels();
    for (std::size_t i = 0; i < p.size(); i += 4)
        if (p[i + 3] > 128) spread = std::max(spread, std::max({p[i], p[i + 1], p[i + 2]}) - std::min({p[i], p[i + 1], p[i + 2]}));
    return spread;
}

}  // namespace

TEST(TopicSprites, EveryTopicGetsItsOwnSymbolInGreyAndInColour) {
    Registry registry;
    TopicSprites::AttachTo(*registry.topics);

    std::vector<std::vector<std::uint8_t>> outlines;
    for (Topic* topic : registry.All()) {
        SCOPED_TRACE(topic->Id());
        ASSERT_TRUE(topic->_greySprite);
        ASSERT_TRUE(topic->_colorizedSprite);
        for (const auto* sprite : {topic->_greySprite.get(), topic->_colorizedSprite.get()}) {
            EXPECT_EQ(sprite->Width(), TopicSprites::DefaultSize);
            EXPECT_EQ(sprite->Height(), TopicSprites::DefaultSize);
            // On a clear background: the corners show whatever lies behind.
            EXPECT_EQ(sprite->AlphaAt(0.001f, 0.001f), 0);
            EXPECT_EQ(sprite->AlphaAt(0.999f, 0.999f), 0);
            // The bound is 2048 pixels, which a blank or nearly blank symbol would miss.
            EXPECT_GT(OpaquePixels(*sprite), 128 * 128 / 8);
        }
        EXPECT_LE(ColourSpread(*topic->_greySprite), 16);
        EXPECT_GE(ColourSpread(*topic->_colorizedSprite), 60);
        EXPECT_FALSE(topic->_greySpriteAsset.empty());
        EXPECT_NE(topic->_greySpriteAsset, topic->_colorizedSpriteAsset);

        // Comparing alpha alone means that the same shape in another shade still counts as a
        // shared symbol.
        std::vector<std::uint8_t> alpha;
        for (std::size_t i = 3; i < topic->_greySprite->Pixels().size(); i += 4) alpha.push_back(topic->_greySprite->Pixels()[i]);
        EXPECT_EQ(std::ranges::count(outlines, alpha), 0) << "two topics share a symbol";
        outlines.push_back(std::move(alpha));
    }
}

TEST(TopicSprites, TheTopicShowsTheVariantThatTheColourSettingAsksFor) {
    Registry registry;
    TopicSprites::AttachTo(*registry.topics);
    // Index 2 rests on the order in which the standard topics were added; the assertion below
    // catches a change of that order.
    Topic& flag = *registry.topics->GetObject().GetComponents<Topic>()[2];
    ASSERT_EQ(flag.Id(), "flagImg");

    // The setting is switched after attaching, so Sprite has to consult it at each call.
    RegionsGenerator::AreSymbolsColorized = true;
    EXPECT_EQ(flag.Sprite(), flag._colorizedSprite);
    RegionsGenerator::AreSymbolsColorized = false;
    EXPECT_EQ(flag.Sprite(), flag._greySprite);
}

TEST(TopicSprites, APictureTheSceneAlreadyGaveATopicStays) {
    Registry registry;
    Topic& name = *registry.All().front();
    // Just the coloured sprite is given, so the grey one must still be filled in: the two are
    // handled separately.
    std::shared_ptr<engine::Sprite> own = engine::Sprite::FromPixels(1, 1, {0, 0, 0, 255}, "own");
    name._colorizedSprite = own;

    TopicSprites::AttachTo(*registry.topics);

    EXPECT_EQ(name._colorizedSprite, own);
    EXPECT_TRUE(name._greySprite);
}

TEST(TopicSprites, ANameThatIsNoTopicHasNoSymbolAndSizesFollowTheRequest) {
    EXPECT_EQ(TopicSprites::Symbol("stateTree", true), nullptr);
    EXPECT_EQ(TopicSprites::Symbol("", false), nullptr);
    std::shared_ptr<engine::Sprite> small = TopicSprites::Symbol("mapLocation", true, 40);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Width(), 40);
    // The pin's hole is clear, its rim is not.
    EXPECT_EQ(small->AlphaAt(0.5f, 1 - 46.f / 128), 0);
    // The points are given on a grid of 128 and turned into fractions, here 1 - 20 / 128 =
    // 0.84375, so they fit a symbol of 40 pixels too.
    EXPECT_GT(small->AlphaAt(0.5f, 1 - 20.f / 128), 0.9f);
}
