// A level for the quiz screens' tests: it asks its regions in the given order, in one topic pair,
// offering the whole pool.
#pragma once

#include <memory>
#include <vector>

#include "quiz/ILevel.h"
#include "quiz/Question.h"

// A level that asks its questions in the given order, offering the given regions.
class ListLevel : public ILevel {
public:
    ListLevel(std::vector<Region*> pool, std::vector<Region*> asked, const Topic* topic, const Topic* optionTopic)
        : _pool(std::move(pool)), _asked(std::move(asked)), _topic(topic), _optionTopic(optionTopic) {}
    int NumberOfQuestions() const override { return static_cast<int>(_asked.size()); }
    ::RegionGroup* RegionGroup() const override { return nullptr; }
    void SetRegionGroup(::RegionGroup*) override {}
    const std::vector<Region*>& SelectableRegions() const override { return _pool; }
    int LevelNumber() const override { return -1; }
    ::ZoomGroup* ZoomGroup() const override { return nullptr; }
    QuestionList GenerateQuestions() override {
        QuestionList questions;
        for (std::size_t i = 0; i < _asked.size(); ++i)
            questions.push_back(std::make_shared<Question>(_asked[i], &_pool, _topic, _optionTopic, static_cast<int>(i)));
        return questions;
    }
    bool UpdateHighScores(const Score&) override { return false; }

private:
    std::vector<Region*> _pool, _asked;
    const Topic* _topic;
    const Topic* _optionTopic;
};

