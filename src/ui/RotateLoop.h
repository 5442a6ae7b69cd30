#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

// A spinner: turns its own rectangle about z every frame.
class RotateLoop : public engine::Component {
public:
    // Degrees per second; negative turns clockwise.
    float rotateSpeed = -200;

protected:
    void Start() override;
    void Update() override;

private:
    engine::RectTransform* rectComponent = nullptr;
};
