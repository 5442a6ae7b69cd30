#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// Tints of a widget's target graphic per visual state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// Base of the widgets the player presses: an interactable flag (also switched off by a
// non-interactable canvas group above), and a visual state shown by tinting `targetGraphic`
// (by default the graphic on the same node).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The flag, and every canvas group above allowing interaction.
    bool IsInteractable() const;

    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override { ApplyVisualState(); }
    void OnDisable() override;
    void Update() override { ApplyVisualState(); }
    void ApplyVisualState();

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
};

}  // namespace engine
