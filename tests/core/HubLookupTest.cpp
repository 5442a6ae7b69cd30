#include <gtest/gtest.h>

#include <memory>

#include "GameStateFixture.h"
#include "core/Hub.h"
#include "core/MainController.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace {

class HubLookupTest : public test::GameStateFixture {};

// The hub is looked up once and cached; a newer world (a test's, a tool's) must not be handed the
// hub of the world that asked first, and the older world gets its own back when the newer ends.
TEST_F(HubLookupTest, TheHubIsTheCurrentWorldsOwn) {
    auto older = std::make_unique<engine::World>();
    MainController& olderHub = older->ActiveScene().CreateRoot("Hub").AddComponent<MainController>();
    EXPECT_EQ(hub::Main(), &olderHub);
    {
        engine::World newer;
        EXPECT_EQ(hub::Main(), nullptr) << "the newer world has no hub";
        MainController& newerHub = newer.ActiveScene().CreateRoot("Hub").AddComponent<MainController>();
        EXPECT_EQ(hub::Main(), &newerHub);
    }
    EXPECT_EQ(hub::Main(), &olderHub);
    older.reset();
    EXPECT_EQ(hub::Main(), nullptr);
}

}  // namespace
