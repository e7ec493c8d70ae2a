// The --play option: a quiz a player can choose, started straight from the start menu, so a quiz
// can be played and tested without going through the menus that lead to it.
//
//     mc:QUESTION:LEVEL          standard multiple choice: a question topic of the standard topic
//                                menu, answered by names, e.g. mc:capitalName:1
//     map:LEVEL                  standard find on the map, e.g. map:1
//     custom:QUESTION:ANSWER     custom multiple choice over every region, two different topics of
//                                the custom topic menu, e.g. custom:name:capitalName
//
// Topics are topic names ("name", "flagImg", "capitalName", "Random", ...); levels count from 1
// within the level series of all regions.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "quiz/ILevel.h"

struct PlaySpec {
    bool isLocation = false;
    bool isCustom = false;
    std::string questionTopic;
    std::string answerTopic;
    int level = 1;

    // Nothing, with the reason in error, when the text is not of either form.
    static std::optional<PlaySpec> Parse(const std::string& text, std::string& error);
    static constexpr const char* Forms = "mc:QUESTION:LEVEL, map:LEVEL or custom:QUESTION:ANSWER";
};

// Waits for the start menu, then fills the quiz settings from the --play description, selects the level and
// opens the quiz menu; an edition without those topics or that level stays on the start menu
// with the reason in the log.
class PlayStarter : public engine::Component {
public:
    explicit PlayStarter(PlaySpec spec) : _spec(std::move(spec)) {}

    // False, with the reason in error, when the edition cannot play that description.
    bool StartPlay(std::string& error);

protected:
    void Update() override;

private:
    PlaySpec _spec;
    bool _done = false;
    std::unique_ptr<ILevel> _customLevel;
};
