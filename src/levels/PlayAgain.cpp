/*
 * Wires the node's button at start-up so that a click asks the shared level flow to move on.
 */
#include "levels/PlayAgain.h"

#include "core/Hub.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "levels/LevelSceneManager.h"

void PlayAgain::Start() {
    auto* button = GetNode().GetComponent<engine::Button>();
    if (button == nullptr) {
        engine::Log::Error("==> Play again on " + GetNode().Name() + " has no button to press");
        return;
    }
    // The listener keeps a reference it can test instead of a bare `this`, so a click that finds
    // it empty does nothing.
    engine::Ref<PlayAgain> self = this;
    button->onClick.AddListener([self] {
        if (self) self->Press();
    });
}

void PlayAgain::Press() {
    LevelSceneManager* flow = hub::LevelFlow();
    if (flow == nullptr) {
        engine::Log::Info("==> Play again: no level flow to start again");
        return;
    }
    engine::Log::Info("==> Play again from the first level");
    flow->SkipLevel();
}
