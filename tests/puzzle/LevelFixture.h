#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "../core/GameStateFixture.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "puzzle/GameController.h"
#include "scenes/LevelProbe.h"
#include "scenes/LevelScene.h"

namespace test {

// A circle stroke of `radius` around `centre` in screen pixels, from the top, anticlockwise.
inline std::vector<engine::Vector2> CircleStroke(engine::Vector2 centre, float radius) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i <= 32; ++i) {
        const float a = 1.5708f + 6.2832f * static_cast<float>(i) / 32.0f;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

// A game state with an asset root of its own: the shipped patterns, skeletons and art, and the
// test levels of tests/puzzle/fixtures in place of the shipped levels, so tests do not depend on
// the content. A headless world with an event system plays them on the 1080 x 1920 screen.
class LevelFixture : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        namespace fs = std::filesystem;
        const fs::path source = fs::path(SKETCHFILL_SOURCE_DIR) / "assets";
        assets = dir.Path() / "assets";
        fs::create_directories(assets / "Prefabs/LevelPuzzle");
        for (const char* shared : {"patterns", "skeletons", "art", "Audios"}) test::ShareAssets(source / shared, assets / shared);
        const fs::path fixtures = fs::path(SKETCHFILL_SOURCE_DIR) / "tests/puzzle/fixtures";
        fs::copy(fixtures, assets / "Prefabs/LevelPuzzle", fs::copy_options::recursive);
        test::ShareAssets(source / "Prefabs/LevelPuzzle/Art", assets / "Prefabs/LevelPuzzle/Art");
        engine::Paths::SetAssetRoot(assets);
        world = std::make_unique<engine::World>();
        events = std::make_unique<engine::EventSystem>(*world);
        RegisterLevelScenes(*world);
    }
    void TearDown() override {
        probe.reset();
        events.reset();
        world.reset();
        SetLevelDebugUi(false);
        GameStateFixture::TearDown();
    }

    // Writes a level (or theme) file into the test asset root.
    void WriteAsset(const std::string& resourcePath, const std::string& json) {
        const auto file = assets / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    GameController& Load(const std::string& sceneName) {
        probe = std::make_unique<LevelProbe>();
        EXPECT_TRUE(probe->Load(sceneName)) << sceneName;
        if (HasFailure() || probe->Controller()->IsDrawingLocked) {
            for (const auto& line : engine::Log::Recent()) std::cerr << line.text << '\n';
        }
        return *probe->Controller();
    }

    std::filesystem::path assets;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::EventSystem> events;
    std::unique_ptr<LevelProbe> probe;
};

}  // namespace test
