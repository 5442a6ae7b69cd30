/*
 * Reduces pointer events and the interactable flag to one visual state and tints the target
 * graphic to match. The handlers record a press or hover and call ApplyVisualState, which works
 * the state out afresh from those flags and the canvas groups above. Update calls it too, so a
 * change in a group shows without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Dropping the press keeps the widget from looking pressed when it is switched on again; the
    // hover is kept.
    if (!interactable) _pressed = false;
    ApplyVisualState();
}

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : node->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!group->interactable) return false;
            // The walk stops only after all groups on this node were checked, so a blocking group
            // beside this one still counts.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order sets the precedence: disabled hides a press, and a press hides the hover.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (_hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyVisualState() {
    // A graphic added to the node after the widget still becomes its target.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) return;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal: graphic->SetTint(colors.normalColor); break;
        case SelectionState::Highlighted: graphic->SetTint(colors.highlightedColor); break;
        case SelectionState::Pressed: graphic->SetTint(colors.pressedColor); break;
        case SelectionState::Disabled: graphic->SetTint(colors.disabledColor); break;
    }
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    // A press is ignored while disabled, whereas enter and exit are recorded regardless, so the
    // highlight is right once interaction returns.
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyVisualState();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    _pressed = false;
    ApplyVisualState();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    _hovered = true;
    ApplyVisualState();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    _hovered = false;
    ApplyVisualState();
}

void Selectable::OnDisable() {
    // Both flags are cleared so that the widget does not come back with an old press or hover.
    _pressed = false;
    _hovered = false;
    ApplyVisualState();
}

}  // namespace engine
