// The symbol of each quiz topic: a tag with letters for the name, a folded map, a flag on its
// pole, a domed capitol, a skyline, a shield, a bird, a flower, an "AB" badge, a die and a map
// pin. No edition ships them, so they are drawn here, once per topic, in a quiet grey and in the
// topic's own colours, on a clear background. The same picture heads a topic's menu page and sits
// before its word in subtitles ("<sprite=N>  Capital").
#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}
class TopicController;

class TopicSprites {
public:
    static constexpr int DefaultSize = 128;
    static constexpr const char* GreySetName = "TopicSymbols_grey";
    static constexpr const char* ColorizedSetName = "TopicSymbols_colorized";

    // The symbol of the topic of that name; null for a name that is not a topic's.
    static std::shared_ptr<engine::Sprite> Symbol(const std::string& topicName, bool colorized, int size = DefaultSize);

    // Gives every topic of the registry its two symbols; a topic that already has a picture of its
    // own keeps it.
    static void AttachTo(TopicController& topics, int size = DefaultSize);
};
