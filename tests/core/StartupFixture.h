#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameStateFixture.h"
#include "core/MainController.h"
#include "core/RemoteConfigController.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/PlatformServices.h"
#include "scenes/GameScenes.h"

namespace test {

// The real start-up: the local platform services over the test's data directory, a world with
// the game's scenes, and helpers to step it until the services' threads have answered.
class StartupFixture : public GameStateFixture {
protected:
    void TearDown() override {
        // The services go first, while the world their threads answer to still exists, as at the
        // end of a game run.
        platform::Platform::Uninstall();
        world.reset();
        GameStateFixture::TearDown();
    }

    // A fresh world, then the services (as the game starts them), and loads "Boot".
    void Launch(platform::PlatformOptions options = {}) {
        platform::Platform::Uninstall();
        world.reset();
        Relaunch();
        world = std::make_unique<engine::World>();
        platform::Platform::Install(platform::PlatformServices::CreateLocal(options));
        RegisterGameSceneBuilders(*world);
        engine::SceneManager::LoadScene("Boot");
    }

    // Steps frames (letting the services' threads work between them) until `condition` holds.
    // The bound only ends a test that would never pass: start-up under the thread sanitizer on a
    // loaded two-core machine takes well over ten seconds.
    bool StepUntil(const std::function<bool()>& condition, double timeoutSeconds = 120) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        while (std::chrono::steady_clock::now() < deadline) {
            world->StepFrames(1);
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    MainController* Hub() const { return BaseController::MainController(); }
    bool FetchDone() const { return Hub() != nullptr && Hub()->RemoteConfigController && Hub()->RemoteConfigController->IsLoaded(); }
    // Start-up has run through the first-start handling.
    bool StartedUp() const { return engine::Log::RecentContains("==> Handle First Open") && FetchDone(); }
    bool InScene(const std::string& name) const { return world->ActiveScene().Name() == name; }
    // The game scene has gone live: it is the active scene, or its level flow (which survives)
    // has already replaced it with the first level scene.
    bool InGame() const { return InScene("Game") || (Hub() != nullptr && Hub()->LevelSceneManager); }

    // Lines of an outlet file once everything queued so far is written.
    std::vector<std::string> OutletLines(const char* file) const {
        auto& services = platform::Platform::Services();
        services.analytics->Flush();
        services.socialSdk->Flush();
        std::vector<std::string> lines;
        std::ifstream in(dir.Path() / file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static bool AnyContains(const std::vector<std::string>& lines, const std::string& fragment) {
        for (const auto& line : lines) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<engine::World> world;
};

}  // namespace test
