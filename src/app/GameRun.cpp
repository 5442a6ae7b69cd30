#include "app/GameRun.h"

#include <iostream>

#include "app/InstantPlayRun.h"
#include "app/LevelRun.h"
#include "app/TestLevelRun.h"
#include "app/OptionChecks.h"
#include "app/PopupAtStart.h"
#include "app/StoryPreview.h"
#include "app/UiGallery.h"
#include "core/ConfigDebug.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"
#include "engine/ui/UiRuntime.h"
#include "platform/PlatformServices.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelScene.h"

namespace app {
namespace {

constexpr int DEMO_SECONDS = 5;

platform::PlatformOptions ToPlatformOptions(const GameOptions& options) {
    platform::PlatformOptions platformOptions;
    platformOptions.remoteConfigSource = options.remoteConfig;
    platformOptions.servicesUnavailable = options.servicesUnavailable;
    if (!options.pushMessage.empty()) platformOptions.pushMessage = options.pushMessage;
    return platformOptions;
}

}  // namespace

int RunGame(const GameOptions& options) {
    if (!options.dataDir.empty()) engine::Paths::SetDataDir(options.dataDir);
    if (!options.assets.empty()) engine::Paths::SetAssetRoot(options.assets);
    if (std::string why; !OptionChecks::HoldsGameAssets(engine::Paths::AssetRoot(), why)) {
        std::cerr << "--assets: " << why << "\n";
        return 2;
    }
    engine::Log::OpenFile(engine::Paths::DataDir() / "sketchfill.log");
    if (!options.level.empty()) return RunLevel(options);
    if (options.instantPlay) return RunInstantPlay(options);
    if (!options.testLevel.empty()) return RunTestLevel(options);
    if (!options.now.empty()) {
        auto start = engine::WallClock::ParseIso(options.now);
        if (!start) {
            engine::Log::Error("--now: not an ISO date-time: " + options.now);
            return 2;
        }
        engine::WallClock::StartAt(*start);
    }

    engine::ApplicationOptions appOptions;
    appOptions.headless = options.headless;
    appOptions.frames = options.frames;
    appOptions.seconds = options.seconds;
    appOptions.screenshotPath = options.screenshot;
    // The gallery is a still picture: a few frames show it.
    if (options.uiGallery && options.frames == 0 && options.seconds == 0) appOptions.frames = 3;
    bool headless = options.headless || !engine::Application::DisplayAvailable();
    if (headless && appOptions.frames == 0 && appOptions.seconds == 0) {
        // Without a display and without limits, play a short demo and leave a picture of it.
        appOptions.seconds = DEMO_SECONDS;
        if (appOptions.screenshotPath.empty()) {
            appOptions.screenshotPath = (engine::Paths::DataDir() / "demo.png").string();
        }
        engine::Log::Info("No display: running a " + std::to_string(DEMO_SECONDS) + " s headless demo");
    }
    engine::Application application(appOptions);
    if (!application.Initialise()) return 1;
    engine::UiRuntime ui(application.GetWorld(), application.Renderer(), application.Width(), application.Height());
    application.AddEventHandler([&ui](const SDL_Event& event) { ui.HandleSdlEvent(event); });
    application.AddResizeHandler([&ui](int width, int height) { ui.Resize(width, height); });

    if (options.uiGallery) {
        engine::SceneManager::Register(UI_GALLERY_SCENE, BuildUiGallery);
        engine::SceneManager::LoadScene(UI_GALLERY_SCENE);
        return application.Run();
    }
    if (RegisterStoryPreview(options.story)) {
        engine::SceneManager::LoadScene(STORY_PREVIEW_SCENE);
        return application.Run();
    }
    if (options.debugConsole) ConfigDebug::DisableAllDebugForBuild = false;
    SetLevelDebugUi(options.debugUi);
    RegisterGameScenes(ToPlatformOptions(options));
    if (!options.popup.empty() && !OpenPopupAtStart(options.popup)) return 2;
    engine::SceneManager::LoadScene("Boot");
    int exitCode = application.Run();
    // Join the services' threads and flush their outlets while the world still exists.
    platform::Platform::Uninstall();
    return exitCode;
}

}  // namespace app
