/*
 * Exercises the hub's gem operations in a launched game, checking the balance in the user record
 * and the messages left in the log. The fixture starts the game with services off, and each test
 * sets its own starting balance. The later tests cover the controllers' helpers: cloning through
 * JSON, visiting nested maps, building nodes from templates and judging a connection probe.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "StartupFixture.h"
#include "core/AppSettings.h"
#include "core/BaseControllerJson.h"
#include "engine/Prefabs.h"

namespace {

class GemTest : public test::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // Set after the base set-up and before Launch(), so that the game already starts with
        // services off.
        ConfigGame::EnableServices = false;
        Launch();
        world->StepFrames(2);
        // A fatal failure in SetUp() keeps the test body from running, so the tests use Hub()
        // without checking it.
        ASSERT_NE(Hub(), nullptr);
    }
    UserData& User() { return DataManager::Instance().UserData; }
};

TEST_F(GemTest, SpendingSucceedsDownToZeroAndRefusesOneGemShort) {
    User().SetGem(250);
    EXPECT_TRUE(Hub()->SpendGem(250));
    EXPECT_EQ(User().Gem(), 0);

    User().SetGem(249);
    // Cleared so that the message below can only come from this refused spend, which is one gem
    // short and leaves 249 untouched.
    engine::Log::ClearRecent();
    EXPECT_FALSE(Hub()->SpendGem(250));
    EXPECT_EQ(User().Gem(), 249);
    EXPECT_TRUE(engine::Log::RecentContains("You not enough Gem!"));
}

TEST_F(GemTest, DiffGemNeverGoesBelowZero) {
    User().SetGem(300);
    // 300 - 1000 would be -700 and is held at 0; the cases after it take exactly the balance and
    // less than it.
    Hub()->DiffGem(1000);
    EXPECT_EQ(User().Gem(), 0);
    User().SetGem(300);
    Hub()->DiffGem(300);
    EXPECT_EQ(User().Gem(), 0);
    User().SetGem(300);
    Hub()->DiffGem(1);
    EXPECT_EQ(User().Gem(), 299);
}

TEST_F(GemTest, AddingLogsAndStores) {
    User().SetGem(250);
    Hub()->AddGem(10);  // no HUD registered: the refresh is skipped
    EXPECT_TRUE(engine::Log::RecentContains("==> Gem: normal 10 260"));
    Hub()->AddGemSilent(5);
    // "slient" is how the logged text spells it, so the expectation must match it letter for
    // letter.
    EXPECT_TRUE(engine::Log::RecentContains("==> Gem: slient 5 265"));
    EXPECT_NE(Stored("UserData").find(R"("Gem":265)"), std::string::npos);
}

TEST_F(GemTest, TheBalanceSaturatesAtThe32BitRangeAndSaysSo) {
    constexpr int MAX = std::numeric_limits<std::int32_t>::max();
    constexpr int MIN = std::numeric_limits<std::int32_t>::min();
    // Each change would leave the range. MAX - 5 plus 10 ends 5 too high, and spending -10 adds
    // 10, so MAX - 1 ends 9 too high. DiffGem(MIN) subtracts the lowest value, whose negation does
    // not fit in 32 bits. The floor of zero belongs to DiffGem, not AddGem: adding -10 to MIN + 1
    // goes down to MIN.
    const struct {
        int start;
        std::function<void()> change;
        int expected;
    } cases[] = {
        {MAX - 5, [this] { Hub()->AddGem(10); }, MAX},
        {MAX, [this] { Hub()->AddGemSilent(MAX); }, MAX},
        {MIN + 1, [this] { Hub()->AddGem(-10); }, MIN},
        {MAX - 1, [this] { EXPECT_TRUE(Hub()->SpendGem(-10)); }, MAX},
        {MAX, [this] { Hub()->DiffGem(MIN); }, MAX},
    };
    for (const auto& c : cases) {
        User().SetGem(c.start);
        // Cleared after SetGem(), so the message must come from the change itself.
        engine::Log::ClearRecent();
        c.change();
        EXPECT_EQ(User().Gem(), c.expected) << c.start;
        EXPECT_TRUE(engine::Log::RecentContains("leaves the 32-bit range; the balance is held at " +
                                                std::to_string(c.expected)));
    }
}

TEST_F(GemTest, UtilitiesCloneThroughJsonAndVisitNestedMaps) {
    User().SetGem(42);
    UserData copy = BaseController::CloneObject(User());
    EXPECT_EQ(copy.Gem(), 42);
    EXPECT_FALSE(copy.OnValueChanged);  // callbacks are not part of the JSON form
    // Cloning, serialising and saving share one JSON form, so the copy's text equals the stored
    // one.
    EXPECT_EQ(BaseController::SerializeObject(copy), Stored("UserData"));

    // Entries are given out of order; std::map iterates by key at both levels, which yields a1,
    // b1, b2.
    std::map<std::string, std::map<int, std::string>> nested{{"b", {{2, "b2"}, {1, "b1"}}}, {"a", {{1, "a1"}}}};
    std::vector<std::string> seen;
    BaseController::ForEach(nested, [&](const std::string& value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2"}));

    // The null entry has to be skipped, because calling an empty std::function throws.
    std::vector<std::function<void(int)>> actions{[&](int v) { seen.push_back(std::to_string(v)); }, nullptr};
    BaseController::InvokeAction(actions, 7);
    EXPECT_EQ(seen.back(), "7");
}

TEST_F(GemTest, TemplatesBecomeRootsOfTheActiveSceneAndChildrenCanBeCleared) {
    engine::Prefabs::Register("Prefabs/TestThing", [] {
        auto node = std::make_unique<engine::Node>("Thing");
        node->AddComponent<RemoteConfigController>();
        node->CreateChild("a");
        node->CreateChild("b");
        return node;
    });
    auto* made = Hub()->CreateFromTemplate<RemoteConfigController>("Prefabs/TestThing");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Parent(), nullptr);
    // The hub lives on in the scene kept across loads; what it builds goes into the active one.
    EXPECT_EQ(made->GetNode().GetScene(), &world->ActiveScene());
    EXPECT_EQ(Hub()->CreateFromTemplate("Prefabs/Missing"), nullptr);
    BaseController::RemoveAllChildren(made->GetNode());
    // The child count is read after a frame has been stepped, so the removal need not take effect
    // at once.
    world->StepFrames(1);
    EXPECT_EQ(made->GetNode().ChildCount(), 0u);
    // The registry is shared by the process, so the template would otherwise remain for later
    // tests.
    engine::Prefabs::Clear();
}

TEST(ConnectionVerdict, DependsOnTheProbeMarker) {
    // Empty text means no reply, text that starts with the marker means success whatever follows,
    // and other text counts as not connected.
    EXPECT_EQ(MainController::ConnectionVerdict(""), "No Connection!");
    EXPECT_EQ(MainController::ConnectionVerdict(AppSettings::InternetProbeMarker + "<html>"), "Connect Internet success!");
    EXPECT_EQ(MainController::ConnectionVerdict("captive portal"), "Not Found Connection!");
}

}  // namespace
