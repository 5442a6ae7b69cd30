#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

// Opens one popup over the first level once the game has settled (for review and screenshots,
// `--popup NAME`): after the HUD's start steps, which hide every popup and may open the consent
// popup, and after the level scene has replaced the game scene when there is a level flow.
// Goes on the popup holder's node.
class PopupOnStart : public engine::Component {
public:
    std::string PopupName;

    // The HUD opens its start popups half a second after it starts.
    static constexpr float SETTLE_SECONDS = 0.6f;

protected:
    void Start() override;

private:
    engine::Routine OpenWhenSettled();
};
