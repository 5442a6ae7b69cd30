#pragma once

namespace engine {
class Scene;
}
class UIGameController;

// The HUD of the game scene on the 1080 × 1920 reference canvas: the top bar (settings, level
// title, gem box), the tutorial line, the hint buttons with their price, the win panel (Next,
// Claim more, the won gems), the panel under the bottom banner, the pointing hand and the
// development buttons. Every picture is SVG art under "art/ui/".
UIGameController& BuildHud(engine::Scene& scene);
