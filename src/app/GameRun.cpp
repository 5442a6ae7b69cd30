#include "app/GameRun.h"

#include <iostream>
#include <optional>

#include "app/AdOptions.h"
#include "app/AdPreview.h"
#include "app/AutoplayRun.h"
#include "app/InstantPlayRun.h"
#include "app/LevelRun.h"
#include "app/TestLevelRun.h"
#include "app/OptionChecks.h"
#include "app/PopupAtStart.h"
#include "app/StoryPreview.h"
#include "app/UiGallery.h"
#include "core/ConfigDebug.h"
#include "core/PlayerSession.h"
#include "engine/Application.h"
#include "engine/DataDirectory.h"
#include "engine/DataDirectoryLock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/RunClock.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"
#include "engine/ui/UiRuntime.h"
#include "platform/PlatformServices.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelScene.h"

namespace app {
namespace {

constexpr int DEMO_LEVELS = 3;

platform::PlatformOptions ToPlatformOptions(const GameOptions& options) {
    platform::PlatformOptions platformOptions;
    platformOptions.remoteConfigSource = options.remoteConfig;
    platformOptions.servicesUnavailable = options.servicesUnavailable;
    if (!options.pushMessage.empty()) platformOptions.pushMessage = options.pushMessage;
    return platformOptions;
}

// The game's scenes with the platform services, from the boot scene on; false when the ad
// settings cannot be used or the popup asked for at start does not exist. Ads close themselves
// when nobody is there to close them.
bool StartGame(const GameOptions& options, bool unattended) {
    if (options.debugConsole) ConfigDebug::DisableAllDebugForBuild = false;
    SetLevelDebugUi(options.debugUi);
    platform::PlatformOptions platformOptions = ToPlatformOptions(options);
    if (!ApplyAdOptions(options, unattended, platformOptions)) return false;
    RegisterGameScenes(platformOptions);
    if (!options.popup.empty() && !OpenPopupAtStart(options.popup)) return false;
    engine::SceneManager::LoadScene("Boot");
    return true;
}

// The modes that play with the player's data (progress, settings, analytics outlets); the others
// show one level, scene or picture and only write the log.
bool KeepsPlayerData(const GameOptions& options) {
    return options.level.empty() && !options.instantPlay && options.testLevel.empty() && !options.uiGallery &&
           options.story.empty();
}

// Checks the data folder (there is one, it is the user's own) and takes it for a run that keeps
// player data; the exit code when the run cannot go on, with the reason on stderr (the log is not
// open yet: nothing of a refused run goes into the folder).
std::optional<int> ClaimDataFolder(const std::filesystem::path& dataDir, bool keepsPlayerData,
                                   std::optional<engine::DataDirectoryLock>& owner) {
    if (dataDir.empty()) {
        std::cerr << "No folder for the player's data: neither HOME nor XDG_DATA_HOME is set. "
                     "Set HOME, or pass --data-dir FOLDER.\n";
        return 2;
    }
    if (std::string why; !engine::PrepareDataDirectory(dataDir, why)) {
        std::cerr << "Data folder: " << why << "\n";
        return 2;
    }
    if (!keepsPlayerData) return std::nullopt;
    owner.emplace(dataDir);
    switch (owner->Result()) {
        case engine::DataDirectoryLock::Outcome::Owned: return std::nullopt;
        case engine::DataDirectoryLock::Outcome::InUse:
            std::cerr << "Sketchfill is already running with the data folder " << dataDir.string() << " ("
                      << owner->Why() << "). One game at a time can use it: close the other one, or pass "
                      << "--data-dir with another folder.\n";
            return EXIT_DATA_IN_USE;
        case engine::DataDirectoryLock::Outcome::Failed: break;
    }
    std::cerr << "Data folder: " << owner->Why() << "\n";
    return 2;
}

// Runs the mode the options ask for, with the data directory ready.
int RunMode(const GameOptions& options);

}  // namespace

int RunGame(const GameOptions& options) {
    if (!options.dataDir.empty()) engine::Paths::SetDataDir(options.dataDir);
    if (!options.assets.empty()) engine::Paths::SetAssetRoot(options.assets);
    if (std::string why; !OptionChecks::HoldsGameAssets(engine::Paths::AssetRoot(), why)) {
        std::cerr << "--assets: " << why << "\n";
        return 2;
    }
    const std::filesystem::path dataDir = engine::Paths::DataDir();
    std::optional<engine::DataDirectoryLock> owner;
    if (auto refused = ClaimDataFolder(dataDir, KeepsPlayerData(options), owner)) return *refused;
    // Made after the folder is claimed and ended before it is let go: everything stored reaches
    // the disk while the folder is still this process's.
    PlayerSession session({dataDir});
    engine::Log::OpenFile(dataDir / "sketchfill.log");
    if (options.verbose) engine::Log::SetTerminalLevel(engine::LogLevel::Debug);
    return RunMode(options);
}

namespace {

int RunMode(const GameOptions& options) {
    // A refused ad settings file is an error in every mode, also in those that show no ads.
    if (!options.ads.empty()) {
        platform::PlatformOptions checked;
        if (!ApplyAdOptions(options, true, checked)) return 2;
    }
    if (!options.level.empty()) return RunLevel(options);
    if (options.instantPlay) return RunInstantPlay(options);
    if (!options.testLevel.empty()) return RunTestLevel(options);
    // A fast autoplay runs on simulated time: the wall clock the game reads and the services'
    // delays follow the game clock, so ads load and show as they would in real time.
    const bool simulated = options.autoplay.enabled && options.autoplay.fast;
    if (simulated) engine::RunClock::Simulate();
    if (!options.now.empty()) {
        auto start = engine::WallClock::ParseIso(options.now);
        if (!start) {
            engine::Log::Error("--now: not an ISO date-time: " + options.now);
            return 2;
        }
        engine::WallClock::StartAt(*start);
    } else if (simulated) {
        engine::WallClock::StartAt(engine::WallClock::Now());
    }

    engine::ApplicationOptions appOptions;
    appOptions.windowWidth = options.windowWidth;
    appOptions.windowHeight = options.windowHeight;
    appOptions.headless = options.headless;
    appOptions.frames = options.frames;
    appOptions.seconds = options.seconds;
    appOptions.screenshotPath = options.screenshot;
    // The gallery is a still picture: a few frames show it.
    if (options.uiGallery && options.frames == 0 && options.seconds == 0) appOptions.frames = 3;
    bool headless = options.headless || !engine::Application::DisplayAvailable();
    AutoplayOptions autoplay = options.autoplay;
    std::string screenshot = options.screenshot;
    if (headless && !options.uiGallery && options.story.empty() && options.adPreview.empty() && !autoplay.enabled &&
        appOptions.frames == 0 &&
        appOptions.seconds == 0) {
        // Without a display and without limits, the game plays a few levels by itself and leaves
        // a picture of the last one solved.
        autoplay.enabled = true;
        autoplay.levels = DEMO_LEVELS;
        if (screenshot.empty()) screenshot = (engine::Paths::DataDir() / "demo.png").string();
        engine::Log::Info("No display: the game plays " + std::to_string(DEMO_LEVELS) + " levels by itself");
    }
    // Drawing only the frames it must needs no window.
    if (autoplay.enabled && autoplay.fast) appOptions.headless = true;
    engine::Application application(appOptions);
    if (!application.Initialise()) return 1;
    if (autoplay.enabled) {
        if (!StartGame(options, true)) return 2;
        int exitCode = RunAutoplay(application, autoplay, screenshot);
        platform::Platform::Uninstall();
        return exitCode;
    }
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
    if (!options.adPreview.empty()) {
        platform::PlatformOptions platformOptions = ToPlatformOptions(options);
        if (!ApplyAdOptions(options, headless, platformOptions) || !StartAdPreview(options.adPreview, platformOptions)) {
            return 2;
        }
        int previewExit = application.Run();
        platform::Platform::Uninstall();
        return previewExit;
    }
    if (!StartGame(options, headless)) return 2;
    int exitCode = application.Run();
    // Join the services' threads and flush their outlets while the world still exists.
    platform::Platform::Uninstall();
    return exitCode;
}

}  // namespace

}  // namespace app
