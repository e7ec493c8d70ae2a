// A custom topic page's title: the regional word, small and faint, and the topic's own word in
// white with the outlined material; the two lines swap in languages whose word order is reversed.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameController.h"
#include "core/Language.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/text/RichTextMarkup.h"
#include "menus/SelectCustomTopicsMenuOption.h"

namespace {

TEST(CustomTopicTitle, TopicWordIsOutlinedAndLinesSwapWhenReversed) {
    engine::Scene scene;
    auto* game = engine::Object::Create("GameController")->AddComponent<GameController>();
    Language english("English", 0, false), french("French", 1, true);
    for (Language* language : {&english, &french}) {
        game->SetLanguage(language);
        std::string title = SelectCustomTopicsMenuOption::ProcessTitleText("Flags");
        bool flagsOutlined = false, flagsOpaque = false;
        for (const engine::TextPiece& piece : engine::RichTextMarkup::Parse(title))
            if (piece.text.find("Flags") != std::string::npos) {
                flagsOutlined = piece.style.material == "Barlow Bold TMP - Outline";
                flagsOpaque = !piece.style.alpha;
            }
        EXPECT_TRUE(flagsOutlined) << title;
        EXPECT_TRUE(flagsOpaque) << title;
        EXPECT_EQ(title.find("Flags") < title.find("\n"), language->IsReversed()) << title;
    }
}

}  // namespace
