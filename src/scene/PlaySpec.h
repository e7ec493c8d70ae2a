// The --play option: a quiz kind, its topics and a level to start straight from the start menu,
// so a quiz can be played and tested without going through the menus that lead to it.
//
//     mc:QUESTION:ANSWER:LEVEL   multiple choice, e.g. mc:name:capitalName:1
//     map:LEVEL                  find on the map, e.g. map:1
//
// Topics are topic names ("name", "flagImg", "capitalName", "Random", ...); levels count from 1
// within the level series of all regions.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"

struct PlaySpec {
    bool isLocation = false;
    std::string questionTopic;
    std::string answerTopic;
    int level = 1;

    // Nothing, with the reason in error, when the text is not of either form.
    static std::optional<PlaySpec> Parse(const std::string& text, std::string& error);
    static constexpr const char* Forms = "mc:QUESTION:ANSWER:LEVEL or map:LEVEL";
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
};
