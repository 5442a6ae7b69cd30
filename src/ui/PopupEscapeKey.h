#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

// Escape acts on the topmost thing on screen, as its close button would (a desktop player's
// habit). A full-screen ad lies over every popup: it closes when its close button is there and
// otherwise takes the key and does nothing, so nothing hidden under it closes. Without an ad the
// topmost popup closes; one without a close button (the loading veil) stays. An Escape that ends
// typing in a text field only ends the typing; the next one closes.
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
