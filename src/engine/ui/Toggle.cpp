/*
 * Keeps an on/off value and mirrors it in the alpha of a check graphic, leaving its colour alone.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    // Returning early stops a listener that sets the same value again from recursing.
    if (on == _isOn) return;
    _isOn = on;
    ShowGraphic();
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* check = graphic.Get()) {
        Color tint = check->Tint();
        tint.a = _isOn ? 1.0f : 0.0f;
        check->SetTint(tint);
    }
}

}  // namespace engine
