// The fireworks of a run without a wrong answer: a ring of sparks made once from a template, each
// with its own sector and a shuffled place in the launch order, set off again for every such run.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Object;
}
class Firework;

class FireworkController : public engine::Component {
public:
    engine::Object* fireworkTemplate = nullptr;
    int numberOfFireworks = 10;

    void BeginFireworks();
    const std::vector<Firework*>& Fireworks() const { return _fireworks; }

protected:
    void Start() override;

private:
    void CreateFireworks();

    std::vector<Firework*> _fireworks;
};
