#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Node;

// A value between `minValue` and `maxValue` (0..1 by default) shown by stretching `fillRect`
// and moving `handleRect` along their parents; pressing or dragging on the slider sets it from
// the pointer position (no drag threshold, so it follows the finger at once).
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged{this, "onValueChanged"};
    Ref<Node> fillRect;
    Ref<Node> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float value() const { return _value; }
    // Clamped (and rounded with `wholeNumbers`); raises `onValueChanged` when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPosition);
    int Axis() const;
    bool Reversed() const;

    float _value = 0;
};

}  // namespace engine
