// The find-on-map screen: its own canvas above the quiz menu with the question box naming the
// region and its mark, the framed map area that holds the location map, the zoom buttons, the
// indicator dot and the submit button that comes up once a region is selected.
#pragma once

namespace engine {
class Object;
}
class LocationQuiz;

struct LocationQuizScene {
    engine::Object* root = nullptr;
    LocationQuiz* quiz = nullptr;

    static LocationQuizScene Build();
};
