// What levels and stored keys need to know of a quiz component: its identifier, which is part
// of the level-limit key, and the level it is about to play or playing.
#pragma once

#include <string>

class ILevel;

class IQuiz {
public:
    virtual ~IQuiz() = default;

    // "MC" for the multiple-choice quiz and "Locations" for the find-on-map quiz by default.
    virtual const std::string& Id() const = 0;
    virtual ILevel* SelectedLevel() const = 0;
};
