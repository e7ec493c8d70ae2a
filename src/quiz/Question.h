// One question of a run: the region asked about (the right answer), the topic it is shown in
// and the topic of its answer options. The options are drawn from the level's pool the first
// time they are read and kept, so a question shows the same options however often it is drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Region;
class Topic;

class Question {
public:
    Question(::Region* region, const std::vector<::Region*>* possibleOptions, const ::Topic* topic,
             const ::Topic* optionTopic, int index);
    ~Question();
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;

    ::Region* Region() const { return _region; }
    const ::Topic* Topic() const { return _topic; }
    const ::Topic* OptionTopic() const { return _optionTopic; }
    int Index() const { return _index; }
    const std::vector<::Region*>& PossibleOptions() const;

    // Drawn on the first read, in screen order; later reads return the same list.
    const std::vector<::Region*>& Options();

    ::Region* SelectedRegion() const { return _selectedRegion; }
    void SetSelectedRegion(::Region* region) { _selectedRegion = region; }
    bool IsCorrect() const { return _selectedRegion != nullptr && _selectedRegion == _region; }

private:
    std::vector<::Region*> SelectMultipleChoiceOptions();

    ::Region* _region;
    const ::Topic* _topic;
    const ::Topic* _optionTopic;
    int _index;
    const std::vector<::Region*>* _possibleOptions;
    std::vector<::Region*> _options;
    bool _optionsDrawn = false;
    ::Region* _selectedRegion = nullptr;
    // A trap answer that is no region of the edition lives as long as the question showing it.
    std::unique_ptr<::Region> _redHerring;
};
