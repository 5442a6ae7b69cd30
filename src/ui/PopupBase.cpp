/*
 * Gives popups their shared opening and closing: Start wires the close button, while Show and Hide
 * switch the node. Derived popups extend Start and Show and call these versions first.
 */
#include "ui/PopupBase.h"

#include "analytics/AnalyticController.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

void PopupBase::Start() {
    BaseController::Start();
    if (engine::Button* close = BtnClose.Get()) {
        close->onClick.AddListener([this] {
            // Listeners run before the popup is deactivated.
            CloseCallback.Invoke();
            Hide();
        });
    }
}

void PopupBase::Show() {
    GetNode().SetActive(true);
    // Something outside the process (a real-window test, a support log) can tell when a popup
    // stood in front of the player.
    engine::Log::Debug("==> Show popup " + GetNode().Name());
    if (engine::Node* panel = MainObj.Get()) {
        engine::Tweens::PunchScale(*panel, {PUNCH, PUNCH, 1}, PUNCH_DURATION, PUNCH_VIBRATO, PUNCH_ELASTICITY)
            ->SetEase(engine::Ease::OutBounce);
    }
}

void PopupBase::Hide() { GetNode().SetActive(false); }

bool PopupBase::IsShown() const { return GetNode().ActiveInHierarchy(); }

bool PopupBase::PressClose() {
    engine::Button* close = BtnClose.Get();
    if (close == nullptr || !close->IsActiveAndEnabled() || !close->IsInteractable()) return false;
    // Pressing the button itself reaches the listener added in Start, so CloseCallback is raised
    // just as for a click.
    close->Press();
    return true;
}
