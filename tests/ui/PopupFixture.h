#pragma once

#include <string>

#include "GameUiFixture.h"
#include "core/MainController.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "ui/PopupBase.h"
#include "ui/PopupController.h"

namespace test {

// The game started up on its first level, every popup hidden, and helpers to press a
// popup's buttons through the event system.
class PopupFixture : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        StartGame();
        ASSERT_NE(Popups(), nullptr);
        Popups()->HideAll();  // the consent popup the HUD opened for a new player
    }

    PopupController* Popups() const { return Hub() != nullptr ? Hub()->Popup.Get() : nullptr; }

    // Shows a popup and lets its set-up and punch run.
    void Open(PopupBase& popup) {
        popup.Show();
        world->StepSeconds(0.4);
    }
    // Taps the node at `path` inside a popup.
    void TapIn(const PopupBase& popup, const std::string& path) {
        engine::Node* node = popup.GetNode().Find(path);
        ASSERT_NE(node, nullptr) << path;
        Tap(*node);
    }
    void TapButton(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        Tap(button->GetNode());
    }
};

}  // namespace test
