#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Raises `onClick` when tapped (pressed and released over it without dragging) while
// interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick{this, "onClick"};
    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it as a tap would (tools, tests, keyboard shortcuts).
    void Press();
};

}  // namespace engine
