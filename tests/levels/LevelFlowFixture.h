#pragma once

#include <set>
#include <string>

#include "../core/StartupFixture.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "levels/LevelSceneManager.h"
#include "ui/UIGameController.h"

namespace test {

// The real start-up through "Boot", "Loading" and "Game", with level scenes that are empty
// scenes under the level names the test declares (every default level unless it says otherwise).
class LevelFlowFixture : public StartupFixture {
protected:
    // Level names that can be loaded; the rest behave as levels without a scene.
    std::set<std::string> levels;
    bool allDefaultLevels = true;
    // Play the levels that ship with the game instead (real level scenes and game controllers).
    bool shippedLevels = false;

    void LaunchToFirstLevel(int storedLevel = 0) {
        if (storedLevel != 0) {
            // A player who played before: the stored record is what the flow reads.
            DataManager::Instance().UserData.SetIsFirstOpen(false);
            DataManager::Instance().UserData.SetCurrentLevel(storedLevel);
        }
        Launch();
        if (shippedLevels) {
            ASSERT_TRUE(StepUntil([&] { return Flow() != nullptr && Scene().rfind("Level", 0) == 0; }));
            return;
        }
        LevelSceneManager::SceneExists = [this](engine::World&, const std::string& name) { return Loadable(name); };
        engine::SceneManager::SetResolver([this](const std::string& name) -> engine::SceneBuilder {
            if (!Loadable(name)) return {};
            return [name](engine::Scene& scene) { scene.CreateRoot(name + "Root"); };
        });
        ASSERT_TRUE(StepUntil([&] { return Flow() != nullptr && !InScene("Game") && !InScene("Loading") && !InScene("Boot"); }));
    }

    void TearDown() override {
        LevelSceneManager::SceneExists = LevelSceneManager::ShippedSceneExists;
        StartupFixture::TearDown();
    }

    bool Loadable(const std::string& name) const {
        if (levels.count(name) > 0) return true;
        if (!allDefaultLevels) return false;
        for (const auto& id : ConfigGame::DefaultLevelOrder()) {
            if (id == name) return true;
        }
        return false;
    }

    LevelSceneManager* Flow() const { return Hub() != nullptr ? Hub()->LevelSceneManager.Get() : nullptr; }
    UIGameController* Hud() const { return Hub() != nullptr ? Hub()->UIGame.Get() : nullptr; }
    std::string Scene() const { return world->ActiveScene().Name(); }
    int Stored() const { return DataManager::Instance().UserData.CurrentLevel(); }
    // Lets the requested scene switch happen.
    void Settle() { world->StepFrames(2); }
};

}  // namespace test
