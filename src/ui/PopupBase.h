#pragma once

#include "core/BaseController.h"
#include "engine/Object.h"
#include "engine/ui/UiEvent.h"

class AnalyticController;

namespace engine {
class Button;
}

// Base of every popup: shown exactly while its node is active, opened with a punch of its panel
// and closed through its close button, the only way that raises `CloseCallback`.
class PopupBase : public BaseController {
public:
    engine::Ref<engine::Button> BtnClose;
    // The visible panel, punched when the popup opens.
    engine::Ref<engine::Node> MainObj;
    engine::UiEvent<> CloseCallback{this, "CloseCallback"};

    // Activates the popup and punches its panel; showing a shown popup punches again.
    virtual void Show();
    // Deactivates the popup, which also ends its routines.
    virtual void Hide();

    bool IsShown() const;
    // Does what pressing the close button would (keyboard shortcut); false when the popup has
    // no close button that can be pressed now.
    bool PressClose();

    static constexpr float PUNCH = 0.1f;
    static constexpr float PUNCH_DURATION = 0.3f;
    static constexpr int PUNCH_VIBRATO = 5;
    static constexpr float PUNCH_ELASTICITY = 1.0f;

protected:
    // The set-up step, once, before the popup's first active frame.
    void Start() override;
};
