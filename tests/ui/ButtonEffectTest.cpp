/*
 * Checks the press effect of buttons: the click sound, the shrinking and the return to the old
 * size, and how the effect gets onto the buttons of a loaded scene. A test button is laid over the
 * running game, and taps reach it through the event system as a player's would. The hub's audio
 * controller reports each sound into a list, so clicks can be counted without listening. Scale
 * changes take time, so the world is stepped before a size is read.
 */
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "audio/AudioController.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "ui/ButtonEffect.h"

namespace {

using InstantPlay::ButtonEffect;

class ButtonEffectTest : public test::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        // The game has to run first, since the hub whose audio controller is hooked below comes
        // with it.
        StartGame();
        engine::Node& canvas = world->ActiveScene().CreateRoot("TestCanvas");
        canvas.AddComponent<engine::CanvasScaler>();
        // A high order puts this canvas in front of those with a lower one, so that they do not
        // catch the tap.
        canvas.AddComponent<engine::Canvas>().sortingOrder = 1000;
        engine::Node& node = canvas.CreateChild("Btn");
        node.Transform().sizeDelta = {300, 150};
        // A scale other than 1 tells a shrink relative to the laid-out size, 2 * 0.9 = 1.8, from
        // one to a fixed 0.9.
        node.Transform().localScale = {2, 2, 1};
        node.AddComponent<engine::Image>();
        button = &node.AddComponent<engine::Button>();
        effect = &node.AddComponent<ButtonEffect>();
        Hub()->Audio->OnOneShotPlayed = [this](const std::string& name, float) { played.push_back(name); };
        world->StepFrames(1);
    }
    float Scale() const { return button->GetNode().Transform().localScale.x; }

    engine::Button* button = nullptr;
    ButtonEffect* effect = nullptr;
    std::vector<std::string> played;
};

TEST_F(ButtonEffectTest, APressShrinksTheButtonWithTheClickAndTheReleaseRestoresIt) {
    const engine::Vector2 at = Centre(button->GetNode());
    events->InjectPointerDown(at);
    world->StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Scale(), 1.8f);  // 0.9 of the scale it was laid out with
    ASSERT_EQ(played.size(), 1u);    // the hub's audio controller clicks
    EXPECT_EQ(played[0], "Audios/Click");

    events->InjectPointerUp(at);
    world->StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

TEST_F(ButtonEffectTest, ANonInteractableButtonNeitherClicksNorShrinks) {
    button->SetInteractable(false);
    Tap(button->GetNode());
    world->StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_TRUE(played.empty());
    // No tween may be running either, which rules out a shrink that has merely not got far yet.
    EXPECT_FALSE(engine::Tweens::IsTweening(button->GetNode()));
}

TEST_F(ButtonEffectTest, AnAudioControllerOnTheButtonItselfIsPreferred) {
    engine::Node& node = button->GetNode().Parent()->CreateChild("Own");
    node.AddComponent<engine::AudioSource>();
    // Added before the effect, which has already picked its audio controller when the check below
    // reads it, with no frame stepped between.
    auto& own = node.AddComponent<AudioController>();
    std::vector<std::string> ownPlayed;
    own.OnOneShotPlayed = [&](const std::string& name, float) { ownPlayed.push_back(name); };
    auto& ownEffect = node.AddComponent<ButtonEffect>();
    EXPECT_EQ(ownEffect.AudioController.Get(), &own);
    // Called directly, as this node has no Button that could pass on a press.
    ownEffect.EffectOnDown();
    world->StepSeconds(0.1);
    EXPECT_EQ(ownPlayed.size(), 1u);
    // The hub's controller stays silent, so the click is not played twice.
    EXPECT_TRUE(played.empty());
}

TEST_F(ButtonEffectTest, EveryButtonOfALoadedSceneGetsTheEffect) {
    engine::SceneManager::Register("ButtonsScene", [](engine::Scene& scene) {
        engine::Node& root = scene.CreateRoot("Root");
        root.CreateChild("A").AddComponent<engine::Button>();
        // B sits under an inactive node, so it gets the effect only if the search goes into hidden
        // branches as well.
        engine::Node& hidden = root.CreateChild("Hidden");
        hidden.SetActive(false);
        hidden.CreateChild("B").AddComponent<engine::Button>();
        root.CreateChild("Plain");
    });
    engine::SceneManager::LoadScene("ButtonsScene");
    world->StepFrames(2);
    engine::Node* root = engine::Node::FindIn(world->ActiveScene().Roots(), "Root");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->Find("A")->GetComponent<ButtonEffect>(), nullptr);
    EXPECT_NE(root->Find("Hidden/B")->GetComponent<ButtonEffect>(), nullptr);
    EXPECT_EQ(root->Find("Plain")->GetComponent<ButtonEffect>(), nullptr);
    // The return value counts the effects added. Both buttons have one by now, so a second run
    // adds none.
    EXPECT_EQ(ButtonEffect::AddToEveryButton(*root), 0);  // never twice
}

}  // namespace
