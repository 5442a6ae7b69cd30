/*
 * Waits for the start-up steps to pass, then opens the popup named in PopupName, or logs an error
 * if there is none.
 */
#include "ui/PopupOnStart.h"

#include "core/Hub.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "ui/PopupBase.h"
#include "ui/PopupController.h"

void PopupOnStart::Start() { StartRoutine(OpenWhenSettled()); }

engine::Routine PopupOnStart::OpenWhenSettled() {
    co_await engine::Seconds{SETTLE_SECONDS};
    co_await engine::Until{[this] {
        const bool levelFlow = hub::LevelFlow() != nullptr;
        engine::World* world = GetWorld();
        // With a level flow present, the wait lasts while the active scene is "Game"; without one
        // it ends at once.
        return !levelFlow || world == nullptr || world->ActiveScene().Name() != "Game";
    }};
    auto* holder = GetComponent<PopupController>();
    PopupBase* popup = holder != nullptr ? holder->FindByName(PopupName) : nullptr;
    if (popup == nullptr) {
        engine::Log::Error("==> No popup " + PopupName + " to open");
        co_return;
    }
    // Leaves the requested popup as the only one showing.
    holder->HideAll();
    popup->Show();
    engine::Log::Info("==> Opened " + popup->GetNode().Name());
}
