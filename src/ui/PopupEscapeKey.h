#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

// Escape closes the topmost popup as its close button would (a desktop player's habit). A popup
// without a close button (the loading veil) stays. An Escape that ends typing in a text field
// only ends the typing; the next one closes.
class PopupEscapeKey : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnKey(engine::KeyCode key);

    std::shared_ptr<engine::EventSystem::KeyListener> _listener;
    bool _wasTyping = false;
};
