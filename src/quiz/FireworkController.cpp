/*
 * Makes the sparks as inactive copies of the template under this object and restarts all of them
 * on BeginFireworks. Start and BeginFireworks both call CreateFireworks, whose check of the list
 * keeps a second call from adding another ring.
 */
#include "quiz/FireworkController.h"

#include <numeric>

#include "core/Utilities.h"
#include "engine/Object.h"
#include "quiz/Firework.h"

void FireworkController::Start() { CreateFireworks(); }

void FireworkController::CreateFireworks() {
    if (!fireworkTemplate || !_fireworks.empty()) return;
    std::vector<int> order(static_cast<std::size_t>(numberOfFireworks));
    std::iota(order.begin(), order.end(), 0);
    Utilities::ShuffleList(order);
    for (int i = 0; i < numberOfFireworks; ++i) {
        engine::Object* copy = engine::Object::Instantiate(*fireworkTemplate, &GetObject());
        copy->SetActive(false);
        if (auto* firework = copy->GetComponent<Firework>()) {
            firework->AngleIndex = i;
            // The order holds each number once, so exactly one spark gets delay index 0.
            firework->DelayIndex = order[static_cast<std::size_t>(i)];
            _fireworks.push_back(firework);
        }
    }
}

void FireworkController::BeginFireworks() {
    // A run can end before the controller's first frame.
    CreateFireworks();
    for (Firework* firework : _fireworks) {
        // Switching off first makes OnEnable run again even for a spark still in flight.
        firework->GetObject().SetActive(false);
        firework->GetObject().SetActive(true);
    }
}
