#pragma once

#include "engine/Component.h"

namespace engine {

// Fades and disables a whole subtree: `alpha` multiplies every graphic below, `interactable`
// false makes the widgets below ignore input, `blocksRaycasts` false lets pointer hits pass
// through the subtree's graphics.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Start afresh instead of combining with the groups above.
    bool ignoreParentGroups = false;
};

}  // namespace engine
