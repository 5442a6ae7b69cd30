#pragma once

#include <memory>

#include "../levels/LevelFlowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace test {

// The game running on its first level, with an event system so that tests tap the HUD's
// buttons as a player would.
class HudFixture : public LevelFlowFixture {
protected:
    void TearDown() override {
        events.reset();
        LevelFlowFixture::TearDown();
    }

    // Plays from the one-based `storedLevel` + 1 with `gems` (set after the first-start gift).
    void Start(int storedLevel = 0, int gems = 0) {
        events.reset();  // it belongs to the world a second start replaces
        // A player who has accepted the consent popup: nothing covers the HUD at start.
        DataManager::Instance().UserData.SetIsAcceptGDPR(true);
        LaunchToFirstLevel(storedLevel);
        events = std::make_unique<engine::EventSystem>(*world);
        world->StepSeconds(1.0);  // the start routine and the playing switch have run
        User().SetGem(gems);
        Hud()->UpdateGemText();
    }

    // A press and release over the button's centre, handled in the next frame.
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        engine::Vector3 at = button->Transform().position();
        events->InjectPointerDown({at.x, at.y});
        events->InjectPointerUp({at.x, at.y});
        world->StepFrames(1);
    }

    static bool Shown(const engine::Component* component) {
        return component != nullptr && component->GetNode().ActiveInHierarchy();
    }
    static bool Shown(const engine::Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
    UserData& User() { return DataManager::Instance().UserData; }
    std::string Counter() { return Hud()->GemText->text(); }
    // Icons made from the gem template, flying or pooled.
    int IconCount() const {
        int count = 0;
        for (const auto& child : Hud()->GetNode().Children()) {
            if (child->Name() == "IconGem" && !child->IsDestroyPending()) ++count;
        }
        return count;
    }

    std::unique_ptr<engine::EventSystem> events;
};

}  // namespace test
