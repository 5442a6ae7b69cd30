#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Object.h"

// Confetti on success: nodes each carrying a particle system.
class WinConfettiEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> ConfettiObjects;

    void Show();
    void Hide();
};
