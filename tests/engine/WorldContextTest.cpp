#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace {

using engine::Node;
using engine::World;

// Marks the frames of its own world in which its routine ran.
class Ticker : public engine::Component {
public:
    std::vector<long long> frames;
    engine::Routine Count() {
        for (;;) {
            frames.push_back(GetWorld()->FrameCount());
            co_await engine::NextFrame{};
        }
    }
};

TEST(WorldContextTest, NodesKnowTheirWorldOnceLive) {
    World world;
    auto dormant = std::make_unique<Node>("Built");
    Node& child = dormant->CreateChild("Child");
    auto& ticker = child.AddComponent<Ticker>();
    EXPECT_EQ(child.GetWorld(), nullptr);
    EXPECT_EQ(ticker.GetWorld(), nullptr);
    Node& root = world.ActiveScene().AddRoot(std::move(dormant));
    EXPECT_EQ(child.GetWorld(), &world);
    EXPECT_EQ(ticker.GetWorld(), &world);
    std::unique_ptr<Node> taken = world.ActiveScene().DetachRoot(root);
    EXPECT_EQ(child.GetWorld(), nullptr);
}

// Two worlds in one process: each plays its own routines, tweens, destruction, input routing and
// main-thread work, whichever of them is current.
TEST(WorldContextTest, WorldsSideBySideKeepTheirServicesApart) {
    engine::Log::SetEchoToStderr(false);
    auto first = std::make_unique<World>();
    Node& firstNode = first->ActiveScene().CreateRoot("First");
    auto& firstTicker = firstNode.AddComponent<Ticker>();
    auto firstEvents = std::make_unique<engine::EventSystem>(*first);

    World second;  // now the current one
    EXPECT_EQ(World::TryCurrent(), &second);
    Node& secondNode = second.ActiveScene().CreateRoot("Second");
    auto& secondTicker = secondNode.AddComponent<Ticker>();
    engine::EventSystem secondEvents(second);
    EXPECT_EQ(first->Events(), firstEvents.get());
    EXPECT_EQ(engine::EventSystem::Current(), &secondEvents);

    // Routines wait on the frames of their own world.
    firstTicker.StartRoutine(firstTicker.Count());
    secondTicker.StartRoutine(secondTicker.Count());
    first->StepFrames(3);
    EXPECT_EQ(firstTicker.frames, (std::vector<long long>{0, 1, 2}));
    EXPECT_EQ(secondTicker.frames, (std::vector<long long>{0}));

    // A node's tween plays in the node's world, not in the current one.
    auto tween = engine::Tweens::MoveAnchored(firstNode, {100, 0}, 0.5f);
    EXPECT_TRUE(first->Tweens().IsTweening(&firstNode));
    EXPECT_EQ(second.Tweens().ActiveCount(), 0u);
    second.StepSeconds(1);
    EXPECT_FLOAT_EQ(firstNode.Transform().anchoredPosition.x, 0.0f);
    first->StepSeconds(1);
    EXPECT_FLOAT_EQ(firstNode.Transform().anchoredPosition.x, 100.0f);

    // A component routes its input through its own world's event system: a text field focused
    // while the other world is current is selected there, not in the current one.
    EXPECT_EQ(engine::EventSystem::Of(firstTicker), firstEvents.get());
    auto& field = firstNode.CreateChild("Field").AddComponent<engine::InputField>();
    field.ActivateInputField();
    EXPECT_EQ(firstEvents->CurrentSelected(), &field.GetNode());
    EXPECT_EQ(secondEvents.CurrentSelected(), nullptr);

    // Work for a world's frame thread runs in that world's frames only.
    int ran = 0;
    std::thread worker([&ran, dispatcher = first->Dispatcher()] { dispatcher->Enqueue([&ran] { ++ran; }); });
    worker.join();
    second.StepFrames(1);
    EXPECT_EQ(ran, 0);
    first->StepFrames(1);
    EXPECT_EQ(ran, 1);

    // Destroying a node of the other world waits for that world's end of frame.
    engine::Destroy(&firstNode);
    second.StepFrames(1);
    EXPECT_NE(first->ActiveScene().Find("First"), nullptr);
    first->StepFrames(1);
    EXPECT_EQ(first->ActiveScene().Find("First"), nullptr);

    // The older world may end first; the newer one stays current and keeps running.
    firstEvents.reset();
    first.reset();
    EXPECT_EQ(World::TryCurrent(), &second);
    const std::size_t before = secondTicker.frames.size();
    second.StepFrames(2);
    EXPECT_EQ(secondTicker.frames.size(), before + 2);
    engine::Log::SetEchoToStderr(true);
}

TEST(WorldContextTest, WithNoWorldCallsLogAndDoNothing) {
    ASSERT_EQ(World::TryCurrent(), nullptr);
    engine::Log::SetEchoToStderr(false);
    engine::Log::ClearRecent();
    Node dormant("Loose");
    EXPECT_FALSE(engine::SceneManager::LoadScene("Boot"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::SceneCount(), 0);
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    EXPECT_EQ(engine::Tweens::Kill(dormant), 0);
    engine::Destroy(&dormant);
    bool ran = false;
    engine::MainThreadDispatcher::Current()->Enqueue([&ran] { ran = true; });
    EXPECT_TRUE(engine::Log::RecentContains("SceneManager::LoadScene: no engine world is running; ignored"));
    EXPECT_TRUE(engine::Log::RecentContains("Destroy: no engine world is running; ignored"));
    EXPECT_TRUE(engine::Log::RecentContains("with no engine world running"));
    EXPECT_FALSE(ran);
    engine::Log::SetEchoToStderr(true);
}

}  // namespace
