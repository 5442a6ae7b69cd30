/*
 * Keeps a value within its bounds and mirrors it in the anchors of the fill and the handle. Each
 * write passes through Set, which clamps, stores, updates the visuals and then notifies. Pointer
 * input is turned into a fraction of the area and then into a value, so dragging obeys the same
 * limits and rounding.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

int Slider::Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
bool Slider::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Slider::ClampValue(float value) const {
    // The bounds may be given in either order, but std::clamp needs them sorted. NaN and
    // infinities become the lower bound.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    float v = std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    const bool changed = v != _value;
    _value = v;
    // Visuals are refreshed even for an equal value, since the bounds and direction are public and
    // may have changed. Listeners run last and see the finished state.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Swapped bounds work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fits the stored value to the bounds as they are now, without raising the event.
    Set(_value, false);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = Axis();
    if (Node* fill = fillRect.Get()) {
        RectTransform& t = fill->Transform();
        Vector2 lo{0, 0};
        Vector2 hi{1, 1};
        float& loAxis = axis == 0 ? lo.x : lo.y;
        float& hiAxis = axis == 0 ? hi.x : hi.y;
        // A reversed fill grows from the far end: at 0.25 it spans 0.75 to 1.
        if (Reversed()) loAxis = 1 - n;
        else hiAxis = n;
        t.anchorMin = lo;
        t.anchorMax = hi;
    }
    if (Node* handle = handleRect.Get()) {
        RectTransform& t = handle->Transform();
        const float at = Reversed() ? 1 - n : n;
        if (axis == 0) {
            // Equal anchors along the axis pin the handle to a point, while 0 and 1 stretch it
            // across.
            t.anchorMin = Vector2{at, 0};
            t.anchorMax = Vector2{at, 1};
        } else {
            t.anchorMin = Vector2{0, at};
            t.anchorMax = Vector2{1, at};
        }
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    // The area the value spans: the handle's parent, else the fill's parent, else the slider.
    const Node* area = &GetNode();
    if (const Node* handle = handleRect.Get(); handle != nullptr && handle->Parent() != nullptr) {
        area = handle->Parent();
    } else if (const Node* fill = fillRect.Get(); fill != nullptr && fill->Parent() != nullptr) {
        area = fill->Parent();
    }
    const RectTransform& t = area->Transform();
    // The pointer is brought into the area's local space, the one its rect is measured in.
    const Vector3 local = t.InverseTransformPoint(Vector3{screen.x, screen.y, 0});
    const Rect r = t.rect();
    const float extent = Axis() == 0 ? r.width : r.height;
    if (extent <= 0) return;
    float n = Axis() == 0 ? (local.x - r.xMin()) / extent : (local.y - r.yMin()) / extent;
    n = std::clamp(n, 0.0f, 1.0f);
    // With xMin -100 and width 200, a local x of -50 gives 0.25, or 0.75 when reversed.
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace engine
