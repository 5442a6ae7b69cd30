/*
 * Follows scenes from a registered builder function to the moment they become active in a World. A
 * load call only files a request; the swap is carried out by StepFrames, and an async load can be
 * held just before it. The last two tests cover work queued from another thread and prefab
 * templates, which likewise reach the live tree or the frame thread through the World.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/Component.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Prefabs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace {

using engine::SceneManager;
using engine::World;

class Marker : public engine::Component {};

// The root is named after its scene, "First" giving "FirstRoot", so a lookup by name shows which
// scene was built.
void BuildNamed(engine::Scene& scene) { scene.CreateRoot(scene.Name() + "Root").AddComponent<Marker>(); }

class SceneLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("First", BuildNamed);
        SceneManager::Register("Second", BuildNamed);
    }
    World world;
};

TEST_F(SceneLoadingTest, LoadSceneReplacesAfterTheFrameAndKeepsSurvivors) {
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    // The request alone changes nothing, so code still running in this frame keeps the scene it
    // started with.
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Untitled");
    world.StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "First");

    engine::Node& keeper = world.ActiveScene().CreateRoot("keeper");
    engine::DontDestroyOnLoad(keeper);
    // A Ref turns false once its node is destroyed, where a plain pointer would dangle, so the two
    // handles can be tested after the swap.
    engine::Ref<engine::Node> keeperRef(&keeper);
    engine::Ref<engine::Node> firstRoot(world.ActiveScene().Find("FirstRoot"));

    SceneManager::LoadScene("Second");
    world.StepFrames(1);
    EXPECT_FALSE(firstRoot);
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(keeperRef->ActiveInHierarchy());
    EXPECT_NE(world.ActiveScene().Find("SecondRoot"), nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(SceneLoadingTest, UnknownAndUnsafeNamesAreRefused) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadScene("../etc"));
    EXPECT_FALSE(SceneManager::LoadScene("Level 1"));
    // The plain call reports a refusal as false, the async one as a null operation, so callers
    // must check the pointer before using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("a/b"), nullptr);
}

TEST_F(SceneLoadingTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto operation = SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(operation, nullptr);
    // Cleared before the first step, because a load that is allowed to activate may do so during a
    // step.
    operation->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 10; ++i) {
        world.StepFrames(1);
        EXPECT_GE(operation->progress, last);
        last = operation->progress;
    }
    // At 0.9 only the activation is left; the last tenth comes with the swap, together with
    // isDone.
    EXPECT_FLOAT_EQ(operation->progress, 0.9f);
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(world.ActiveScene().Name(), "Untitled");
    // The prepared scene counts as loaded while it waits for activation.
    EXPECT_EQ(SceneManager::SceneCount(), 2);

    operation->allowSceneActivation = true;
    world.StepFrames(1);
    EXPECT_TRUE(operation->isDone);
    EXPECT_FLOAT_EQ(operation->progress, 1.0f);
    EXPECT_EQ(world.ActiveScene().Name(), "Second");
    EXPECT_NE(world.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(SceneLoadingTest, DispatcherRunsWorkFromOtherThreadsInOrderNextFrame) {
    std::vector<int> seen;
    // The dispatcher is fetched while the lambda is being created, on the test's thread, so the
    // worker never has to ask which one is current.
    std::thread producer([&, dispatcher = engine::MainThreadDispatcher::Current()] {
        for (int i = 0; i < 100; ++i) dispatcher->Enqueue([&seen, i] { seen.push_back(i); });
    });
    // After the join all 100 items are queued. They run on this thread inside StepFrames, so seen
    // needs no lock.
    producer.join();
    EXPECT_TRUE(seen.empty());
    world.StepFrames(1);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
}

TEST_F(SceneLoadingTest, TemplatesBuildFreshTreesThatWakeUnderALiveParent) {
    // What is registered is a function that builds a tree, not a finished tree, which lets two
    // instances have nodes of their own.
    engine::Prefabs::Register("Prefabs/Thing", [] {
        auto node = std::make_unique<engine::Node>("Thing");
        node->AddComponent<Marker>();
        return node;
    });
    engine::Prefab prefab = engine::Prefabs::Load("Prefabs/Thing");
    ASSERT_TRUE(prefab);
    engine::Node& parent = world.ActiveScene().CreateRoot("parent");
    engine::Node& first = engine::Instantiate(prefab, parent);
    engine::Node& second = engine::Instantiate(prefab, parent);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(parent.GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_FALSE(engine::Prefabs::Load("../Prefabs/Thing"));
    // The registry is static and would outlive this test's World, so the entry is cleared by hand.
    engine::Prefabs::Clear();
}

}  // namespace
