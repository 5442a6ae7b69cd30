#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

// Marks the hint way-points: the node's direct children, in order along the outline of the
// missing thing.
class HintPoints : public engine::Component {
public:
    // The world-space (x, y) of each direct child; empty without children.
    std::vector<engine::Vector2> ListPoints() const;

protected:
    // Hidden in play; the debug switch shows it for level testing.
    void Start() override;
};
