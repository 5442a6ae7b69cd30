#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

// Marks the level's target rectangle: the node's own rectangle, with its rotation.
class DrawRect : public engine::Component {
public:
    // The four world-space corners: lower-left, upper-left, upper-right, lower-right of the
    // rectangle's own frame.
    std::vector<engine::Vector2> ListPoints() const;

protected:
    // Hidden in play; the debug switch shows it for level testing.
    void Start() override;
};
