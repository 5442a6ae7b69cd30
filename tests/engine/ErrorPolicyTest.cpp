/*
 * Throws from the places where the engine calls out to game code, such as listeners, tweens,
 * routines, component hooks and scene builders, and checks that the failure is logged with its
 * source while the frame carries on. Most cases end in ExpectContained, which looks for the log
 * line and then steps the world to see that a FrameCounter in the scene still updates. The recent
 * log lines are shared state, so they are cleared before each test and between the rounds of the
 * component hook test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/UiTestScene.h"

namespace {

// Counts its frames, so a test can tell that the frame went on past a failure.
class FrameCounter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Throws from the hook it is told to.
class Faulty : public engine::Component {
public:
    // Text of the hook's name, as passed to FailIf. Left unset it matches no hook, so the routine
    // test can use this component without a failure from Awake, Start or Update.
    std::string failIn;
    engine::Routine FailLater() {
        // Puts the throw after a suspension, so it comes out when the engine resumes the routine
        // and not from the StartRoutine call.
        co_await engine::NextFrame{};
        throw std::runtime_error("routine broke");
    }

protected:
    void Awake() override { FailIf("Awake"); }
    void Start() override { FailIf("Start"); }
    void Update() override { FailIf("Update"); }

private:
    void FailIf(const char* hook) {
        if (failIn == hook) throw std::runtime_error(std::string(hook) + " broke");
    }
};

// Holds a world with a FrameCounter in its first scene. The counter belongs to a node of that
// scene, so `counter` is only good while the scene is. Echo to stderr is off during a test and
// turned back on afterwards, as the setting outlives the fixture.
class ErrorPolicyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Log::ClearRecent();
        counter = &ui.world.ActiveScene().CreateRoot("Counter").AddComponent<FrameCounter>();
    }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }

    // The failure was logged, naming what ran and whose it was, and frames still run.
    void ExpectContained(const std::string& line) {
        EXPECT_TRUE(engine::Log::RecentContains(line)) << "no log line \"" << line << "\"";
        // Read here because the counter has already run in the frames the test stepped itself;
        // only the difference of two counts.
        const int before = counter->updates;
        ui.world.StepFrames(2);
        EXPECT_EQ(counter->updates, before + 2);
    }

    test::UiTestScene ui;
    FrameCounter* counter = nullptr;
};

TEST_F(ErrorPolicyTest, AThrowingButtonListenerIsLoggedAndTheOthersStillHearTheTap) {
    engine::Node& node = ui.Box("PlayButton", {100, 100, 200, 100});
    node.AddComponent<engine::Graphic>();
    auto& button = node.AddComponent<engine::Button>();
    int heard = 0;
    button.onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    button.onClick.AddListener([&heard] { ++heard; });
    // The throwing listener was added first, so `heard` grows only if the call goes on past it.
    // The second tap shows that the failure did not disable the button: one call for each tap
    // makes 2.
    for (int tap = 0; tap < 2; ++tap) {
        ui.events.InjectPointerDown({150, 150});
        ui.events.InjectPointerUp({150, 150});
        ui.world.StepFrames(1);
    }
    EXPECT_EQ(heard, 2);
    ExpectContained("onClick of \"PlayButton\" failed: listener broke");
}

TEST_F(ErrorPolicyTest, AThrowingTweenCompletionStillEndsTheTweenAndTheFrame) {
    engine::Node& icon = ui.world.ActiveScene().CreateRoot("GemIcon");
    int killed = 0;
    auto tween = engine::Tweens::Scale(icon, 2.0f, 0.1f);
    tween->OnComplete([] { throw std::runtime_error("completion broke"); }).OnKill([&killed] { ++killed; });
    // Twice the tween's 0.1 seconds, so it reaches its end and the completion throws within these
    // frames.
    ui.world.StepSeconds(0.2);
    EXPECT_TRUE(tween->IsComplete());
    // OnKill has to run once even though OnComplete threw before the tween was done with.
    EXPECT_EQ(killed, 1);
    EXPECT_FLOAT_EQ(icon.Transform().localScale.x, 2.0f);
    ExpectContained("Tween OnComplete of \"GemIcon\" failed: completion broke");
}

TEST_F(ErrorPolicyTest, AThrowingRoutineEndsAloneAndIsLoggedWithItsOwner) {
    auto& faulty = ui.world.ActiveScene().CreateRoot("Spawner").AddComponent<Faulty>();
    faulty.StartRoutine(faulty.FailLater());
    ui.world.StepFrames(2);
    ExpectContained("Routine of \"Spawner\" failed: routine broke");
}

TEST_F(ErrorPolicyTest, AThrowingComponentHookIsLoggedAndTheOthersRun) {
    struct Case {
        const char* hook;
    };
    for (const Case& c : {Case{"Awake"}, Case{"Start"}, Case{"Update"}}) {
        SCOPED_TRACE(c.hook);
        engine::Log::ClearRecent();
        // Built apart, so the hook to fail is chosen before the component wakes.
        auto node = std::make_unique<engine::Node>(std::string("Broken") + c.hook);
        node->AddComponent<Faulty>().failIn = c.hook;
        // Read from the node AddRoot returns, because `node` has been moved from.
        const std::string name = ui.world.ActiveScene().AddRoot(std::move(node)).Name();
        ui.world.StepFrames(1);
        // For the first round this is: Awake of "BrokenAwake" failed: Awake broke.
        ExpectContained(std::string(c.hook) + " of \"" + name + "\" failed: " + c.hook + " broke");
    }
}

TEST_F(ErrorPolicyTest, FrameHooksMainThreadActionsAndSceneCallbacksFollowTheSamePolicy) {
    const int hook = ui.world.AddHook(engine::FramePhase::Render, [] { throw std::runtime_error("hook broke"); },
                                      "Overlay");
    ui.world.StepFrames(1);
    // Removed before ExpectContained steps two more frames, in which the hook would throw again.
    ui.world.RemoveHook(hook);
    ExpectContained("Frame hook of \"Overlay\" failed: hook broke");

    int ranAfter = 0;
    engine::MainThreadDispatcher::Current()->Enqueue([] { throw std::runtime_error("action broke"); });
    // Queued behind the throwing action and before the step, so one frame has to get through both.
    engine::MainThreadDispatcher::Current()->Enqueue([&ranAfter] { ++ranAfter; });
    ui.world.StepFrames(1);
    EXPECT_EQ(ranAfter, 1);
    ExpectContained("Main-thread action of \"dispatcher\" failed: action broke");

    // Creates a node before it throws, to show below that a half-built scene keeps what it has and
    // still becomes the active one.
    engine::SceneManager::Register("Half", [](engine::Scene& scene) {
        scene.CreateRoot("Built");
        throw std::runtime_error("builder broke");
    });
    const int listener =
        engine::SceneManager::AddSceneLoadedListener([](engine::Scene&) { throw std::runtime_error("listener broke"); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("Half"));
    ui.world.StepFrames(1);
    // Listeners are registered with SceneManager and not with this fixture; left in place, this
    // one could throw on later scene loads.
    engine::SceneManager::RemoveSceneLoadedListener(listener);
    EXPECT_EQ(ui.world.ActiveScene().Name(), "Half");
    EXPECT_NE(ui.world.ActiveScene().Find("Built"), nullptr);
    // Looks in the log directly, since ExpectContained would count frames on a component of the
    // scene that "Half" replaced. The second line also shows that listeners are told of a scene
    // whose builder failed.
    EXPECT_TRUE(engine::Log::RecentContains("Scene builder of \"Half\" failed: builder broke"));
    EXPECT_TRUE(engine::Log::RecentContains("Scene-loaded listener of \"Half\" failed: listener broke"));
}

}  // namespace
