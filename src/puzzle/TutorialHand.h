#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Object.h"

// A hand that traces the hint outline in an endless loop on the tutorial levels.
class TutorialHand : public engine::Component {
public:
    static constexpr float SECONDS_PER_LAP = 3.0f;

    // The hand picture that moves; a child of this node.
    engine::Ref<engine::Node> Hand;

    // Shows the hand at the last way-point and loops it back through them to there; needs at
    // least one way-point.
    void ShowTutorial(const std::vector<engine::Vector2>& wayPoints);
    // Hides the node (the next ShowTutorial restarts the path).
    void Hide();
};
