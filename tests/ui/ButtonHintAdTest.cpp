/*
 * Follows the hint button through its loading look: locked with a spinner while an ad loads, a
 * short pop when the load is done, then at rest. The button is built by hand in a bare UI scene,
 * with the animator's states added before the hint component that plays them. The tests read the
 * animator's state, the button's lock, the spinner and the log, and step the world to get past the
 * delays.
 */
#include <gtest/gtest.h>

#include "../engine/ui/UiTestScene.h"
#include "engine/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/ButtonHintAd.h"
#include "ui/ButtonHintAdAnimation.h"

namespace {

class ButtonHintAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        // Some checks demand that a line is absent, so lines left by an earlier test must be gone.
        engine::Log::ClearRecent();
        engine::Node& node = ui.Box("BtnHintAds", {400, 200, 280, 160});
        node.AddComponent<engine::Image>();
        button = &node.AddComponent<engine::Button>();
        // Content and Spinner are children of the button's node, and both exist before the
        // animation states are added.
        content = &ui.Box("Content", {0, 0, 280, 160}, &node);
        spinner = &ui.Box("Spinner", {100, 40, 80, 80}, &node);
        animator = &node.AddComponent<engine::Animator>();
        ButtonHintAdAnimation::AddStates(*animator);
        hint = &node.AddComponent<ButtonHintAd>();
        // The first frame lets the components start, so each test begins in the Normal state with
        // the spinner hidden.
        ui.world.StepFrames(1);
    }
    // Expects a CanvasGroup on the content, which this set-up does not add itself.
    float ContentAlpha() const { return content->GetComponent<engine::CanvasGroup>()->alpha; }

    test::UiTestScene ui;
    engine::Button* button = nullptr;
    engine::Node* content = nullptr;
    engine::Node* spinner = nullptr;
    engine::Animator* animator = nullptr;
    ButtonHintAd* hint = nullptr;
};

TEST_F(ButtonHintAdTest, LoadingLocksTheButtonUntilAQuarterSecondAfterTheLoadEnds) {
    EXPECT_TRUE(animator->IsInState("Normal"));
    EXPECT_FALSE(spinner->ActiveSelf());

    hint->SetLoading();
    EXPECT_TRUE(engine::Log::RecentContains("Set Loading: False True"));
    EXPECT_TRUE(engine::Log::RecentContains("Play Loading"));
    EXPECT_TRUE(animator->IsInState("Loading"));
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(spinner->ActiveSelf());
    EXPECT_FLOAT_EQ(ContentAlpha(), ButtonHintAdAnimation::LOADING_ALPHA);

    hint->SetLoadDone();
    // The unlock comes after 0.25 s: at 0.2 s the button is still locked, and at 0.2 + 0.1 = 0.3 s
    // it is free.
    ui.world.StepSeconds(0.2);
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(hint->IsLoading());
    ui.world.StepSeconds(0.1);
    EXPECT_TRUE(engine::Log::RecentContains("Set Load Done: True False"));
    EXPECT_TRUE(engine::Log::RecentContains("Play LoadDone"));
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(hint->IsLoading());
    EXPECT_TRUE(animator->IsInState("LoadDone"));
    EXPECT_FALSE(spinner->ActiveSelf());

    ui.world.StepSeconds(0.4);  // the pop ends and the button rests
    EXPECT_TRUE(animator->IsInState("Normal"));
    EXPECT_FLOAT_EQ(ContentAlpha(), 1);
    EXPECT_FLOAT_EQ(content->Transform().localScale.x, 1);
}

TEST_F(ButtonHintAdTest, LoadDoneWithoutLoadingChangesNothing) {
    // The button is locked from outside, so a load end that unlocked it without a loading before
    // it would be noticed.
    button->SetInteractable(false);  // whatever someone else set stays
    hint->SetLoadDone();
    // Longer than the 0.25 s delay, so a late unlock would have happened by now.
    ui.world.StepSeconds(0.3);
    EXPECT_TRUE(engine::Log::RecentContains("Set Load Done: False False"));
    EXPECT_FALSE(engine::Log::RecentContains("Play LoadDone"));
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(animator->IsInState("Normal"));
}

TEST_F(ButtonHintAdTest, EnablingTheButtonAgainClearsALoadingLook) {
    hint->SetLoading();
    // Switched off in the middle of loading, with SetLoadDone never called; enabling alone must
    // bring back the resting look and the unlocked button, without a frame stepped.
    hint->GetNode().SetActive(false);
    hint->GetNode().SetActive(true);
    EXPECT_TRUE(animator->IsInState("Normal"));
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(hint->IsLoading());
    EXPECT_FALSE(spinner->ActiveSelf());
}

}  // namespace
