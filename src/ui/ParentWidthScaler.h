// Scales an interface element uniformly so that its width matches its parent's, for pictures
// that must fill the width of screens of any shape. It follows the parent whenever that width
// changes.
#pragma once

#include "engine/Component.h"

class ParentWidthScaler : public engine::Cloneable<ParentWidthScaler> {
public:
    void ScaleToParentWidth();

    engine::Transform* thisRect = nullptr;
    engine::Transform* parentRect = nullptr;
    float parentWidth = 0;

protected:
    void Start() override;
    void Update() override;
};
