#include "ui/PopupEscapeKey.h"

#include "engine/Node.h"
#include "engine/World.h"
#include "platform/FullScreenAdOverlay.h"
#include "ui/PopupBase.h"
#include "ui/PopupController.h"

void PopupEscapeKey::OnEnable() {
    if (engine::EventSystem* events = engine::EventSystem::Of(*this)) {
        _listener = events->ListenKeys([this](engine::KeyCode key) { OnKey(key); });
    }
}

void PopupEscapeKey::OnDisable() { _listener.reset(); }

// Keys arrive in the input phase, after the focused field has had them: whether the player was
// typing is what the previous frame saw.
void PopupEscapeKey::Update() {
    engine::EventSystem* events = engine::EventSystem::Of(*this);
    _wasTyping = events != nullptr && events->IsTextFocused();
}

void PopupEscapeKey::OnKey(engine::KeyCode key) {
    if (key != engine::KeyCode::Escape || _wasTyping) return;
    engine::World* world = GetNode().GetWorld();
    if (auto* ad = world != nullptr ? world->FindObjectOfType<platform::FullScreenAdOverlay>() : nullptr) {
        ad->Close();
        return;
    }
    auto* holder = GetComponent<PopupController>();
    if (holder == nullptr) return;
    if (PopupBase* top = holder->TopmostShown()) top->PressClose();
}
