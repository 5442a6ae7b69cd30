/*
 * Runs an animator with three small clips and checks which state it is in and what time it hands
 * to the clip. The fixture builds states and transitions on an inactive node and then activates
 * it, which starts the default state. The tests switch states through a bool parameter, Play or
 * reactivation, and read the last sample that a clip recorded.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Animator.h"

namespace {

using engine::Animator;

// The states of a hint-for-ad style button: idle, a looping spinner while loading, a one-shot
// flourish when loaded that settles back to idle.
struct AnimatorFixture : ::testing::Test {
    AnimatorFixture() {
        engine::Node& node = world.ActiveScene().CreateRoot("button");
        // Keeps the animator from starting before its states exist; activating the node at the end
        // enters Normal and samples it at 0.
        node.SetActive(false);
        animator = &node.AddComponent<Animator>();
        animator->AddState({"Normal", 1, true, [this](engine::Node&, float t) { last = {"Normal", t}; }});
        animator->AddState({"Loading", 0.5f, true, [this](engine::Node& n, float t) {
                                last = {"Loading", t};
                                n.Transform().localEulerAngles.z = -360 * t;
                            }});
        animator->AddState({"LoadDone", 0.25f, false, [this](engine::Node&, float t) { last = {"LoadDone", t}; }});
        animator->AddTransition({"", "Loading", "Loading", true, false});
        // Needs both conditions: Loading is false and the clip has reached its end.
        animator->AddTransition({"LoadDone", "Normal", "Loading", false, true});
        node.SetActive(true);
    }
    engine::World world;
    Animator* animator = nullptr;
    // Every clip overwrites this, so it names the clip sampled last and the time it was given.
    std::pair<std::string, float> last;
};

TEST_F(AnimatorFixture, StartsInTheDefaultStateAndSamplesItsClip) {
    EXPECT_EQ(animator->CurrentStateName(), "Normal");
    EXPECT_EQ(last, (std::pair<std::string, float>{"Normal", 0}));
    world.StepSeconds(0.25, 0.05);
    EXPECT_EQ(last.first, "Normal");
    EXPECT_NEAR(last.second, 0.25f, 1e-4);
}

TEST_F(AnimatorFixture, BoolParameterDrivesTransitionsAndPlayJumps) {
    animator->SetBool("Loading", true);
    world.StepFrames(1);
    EXPECT_TRUE(animator->IsInState("Loading"));
    world.StepSeconds(0.75, 0.05);  // one and a half turns of the looping clip
    // The time is a fraction of the clip: 0.75 s of a 0.5 s loop is 1.5 turns, so 0.5. A step of
    // 0.05 s is 0.1 of the clip, so the tolerance allows for one step.
    EXPECT_NEAR(last.second, 0.5f, 0.11f);
    EXPECT_TRUE(animator->IsInState("Loading"));

    // Cleared first, because LoadDone only leaves for Normal while Loading is false. Play samples
    // the new clip at 0 without waiting for a frame.
    animator->SetBool("Loading", false);
    animator->Play("LoadDone");
    EXPECT_EQ(last, (std::pair<std::string, float>{"LoadDone", 0}));
    world.StepSeconds(0.1, 0.05);
    EXPECT_TRUE(animator->IsInState("LoadDone")) << "waits for its exit time";
    world.StepSeconds(0.3, 0.05);
    EXPECT_TRUE(animator->IsInState("Normal"));
}

TEST_F(AnimatorFixture, UnknownStatesAreLoggedAndIgnored) {
    animator->Play("Nope");
    EXPECT_TRUE(animator->IsInState("Normal"));
    EXPECT_TRUE(engine::Log::RecentContains("no state Nope"));
}

// No frame is stepped: activation alone must drop the state set by Play.
TEST_F(AnimatorFixture, ReenablingRestartsInTheDefaultState) {
    animator->Play("Loading");
    animator->GetNode().SetActive(false);
    animator->GetNode().SetActive(true);
    EXPECT_TRUE(animator->IsInState("Normal"));
}

}  // namespace
