#pragma once

#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// An on/off switch: a tap flips `isOn` and raises `onValueChanged`; `graphic` (the check mark)
// shows only while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged{this, "onValueChanged"};
    Ref<Graphic> graphic;

    bool isOn() const { return _isOn; }
    // Raises `onValueChanged` when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void ShowGraphic();
    bool _isOn = true;
};

}  // namespace engine
