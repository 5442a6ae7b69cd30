#include "app/PlayModes.h"

#include <string>

#include "app/AdOptions.h"
#include "app/AdPreview.h"
#include "app/AutoplayRun.h"
#include "app/PopupAtStart.h"
#include "app/RunSetup.h"
#include "core/ConfigDebug.h"
#include "engine/Paths.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "platform/PlatformServices.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelScene.h"

namespace app {
namespace {

platform::PlatformOptions ToPlatformOptions(const GameOptions& options) {
    platform::PlatformOptions platformOptions;
    platformOptions.remoteConfigSource = options.remoteConfig;
    platformOptions.servicesUnavailable = options.servicesUnavailable;
    if (!options.pushMessage.empty()) platformOptions.pushMessage = options.pushMessage;
    return platformOptions;
}

// The game's scenes with the platform services, from the boot scene on; false when the ad
// settings cannot be used or the popup asked for at start does not exist. Ads close themselves
// when nobody is there to close them (`unattended`).
bool StartGame(engine::World& world, const GameOptions& options, bool unattended) {
    if (options.debugConsole) ConfigDebug::DisableAllDebugForBuild = false;
    SetLevelDebugUi(options.debugUi);
    platform::PlatformOptions platformOptions = ToPlatformOptions(options);
    if (!ApplyAdOptions(options, unattended, platformOptions)) return false;
    RegisterGameScenes(world, platformOptions);
    if (!options.popup.empty() && !OpenPopupAtStart(world, options.popup)) return false;
    world.Scenes().Load("Boot");
    return true;
}

int PlayByItself(const GameOptions& options, RunSetup& setup, const AutoplayOptions& autoplay, const std::string& screenshot) {
    if (!StartGame(setup.GetWorld(), options, true)) return 2;
    const int exitCode = RunAutoplay(setup, autoplay, screenshot);
    platform::Platform::Uninstall();
    return exitCode;
}

}  // namespace

int RunGameScenes(const GameOptions& options, RunSetup& setup) {
    if (!StartGame(setup.GetWorld(), options, Unwatched(options))) return 2;
    const int exitCode = setup.App().Run();
    // Join the services' threads and flush their outlets while the world still exists.
    platform::Platform::Uninstall();
    return exitCode;
}

int RunAutoplayMode(const GameOptions& options, RunSetup& setup) {
    return PlayByItself(options, setup, options.autoplay, options.screenshot);
}

int RunDemo(const GameOptions& options, RunSetup& setup) {
    AutoplayOptions autoplay = options.autoplay;
    autoplay.enabled = true;
    autoplay.levels = DEMO_LEVELS;
    const std::string screenshot =
        options.screenshot.empty() ? (engine::Paths::DataDir() / "demo.png").string() : options.screenshot;
    return PlayByItself(options, setup, autoplay, screenshot);
}

int RunAdPreview(const GameOptions& options, RunSetup& setup) {
    platform::PlatformOptions platformOptions = ToPlatformOptions(options);
    if (!ApplyAdOptions(options, Unwatched(options), platformOptions) ||
        !StartAdPreview(setup.GetWorld(), options.adPreview, platformOptions)) {
        return 2;
    }
    const int exitCode = setup.App().Run();
    platform::Platform::Uninstall();
    return exitCode;
}

}  // namespace app
