#include "app/SingleSceneRun.h"

#include <algorithm>
#include <iostream>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/UiRuntime.h"

namespace app {
namespace {

// The first puzzle has set up and the tutorial hint has appeared by then.
constexpr double SETTLE_SECONDS = 1.0;
// A played scene stops after this much game time at the latest.
constexpr double PLAY_LIMIT_SECONDS = 300;

}  // namespace

int RunSingleScene(const GameOptions& options, const std::string& sceneName, const std::function<void()>& registerScene,
                   SingleScenePlay play) {
    if (!options.assets.empty()) engine::Paths::SetAssetRoot(options.assets);
    engine::ApplicationOptions appOptions;
    appOptions.windowWidth = options.windowWidth;
    appOptions.windowHeight = options.windowHeight;
    appOptions.headless = options.headless || !options.screenshot.empty() || !engine::Application::DisplayAvailable();
    appOptions.screenshotPath = options.screenshot;
    appOptions.frames = options.frames;
    appOptions.seconds = options.seconds;
    engine::Application application(appOptions);
    if (!application.Initialise()) return 1;
    engine::UiRuntime ui(application.GetWorld(), application.Renderer(), application.Width(), application.Height());
    application.AddEventHandler([&ui](const SDL_Event& event) { ui.HandleSdlEvent(event); });
    application.AddResizeHandler([&ui](int width, int height) { ui.Resize(width, height); });
    registerScene();
    if (!engine::SceneManager::LoadScene(sceneName)) {
        std::cerr << sceneName << " cannot be shown\n";
        return 1;
    }
    engine::World& world = application.GetWorld();
    bool done = !play.step;
    const int hook = world.AddHook(engine::FramePhase::Input, [&] {
        if (!done) done = play.step(world, ui.Events());
        if (done && play.step && !appOptions.headless) application.RequestQuit();
    });

    int exitCode = 0;
    if (appOptions.headless && !options.screenshot.empty()) {
        // --seconds stops the play early: a picture of the middle of it.
        const double limit = options.seconds > 0 ? options.seconds : PLAY_LIMIT_SECONDS;
        world.StepSeconds(std::min(SETTLE_SECONDS, limit));
        for (double played = SETTLE_SECONDS; !done && played < limit; played += 1.0 / 60.0) world.StepFrames(1);
        if (!ui.SaveScreenshot(options.screenshot)) exitCode = 1;
        else std::cout << "Wrote " << options.screenshot << '\n';
    } else if (appOptions.headless && options.frames == 0 && options.seconds == 0) {
        // Nobody can watch without a window: play what is to be played, else only the set-up.
        if (!play.step) world.StepSeconds(SETTLE_SECONDS);
        for (double played = 0; !done && played < PLAY_LIMIT_SECONDS; played += 1.0 / 60.0) world.StepFrames(1);
        engine::Log::Info("No display: " + sceneName + " stopped after " + std::to_string(world.Now()) + " s");
    } else {
        exitCode = application.Run();
    }
    world.RemoveHook(hook);
    if (exitCode == 0 && play.outcome) exitCode = play.outcome();
    return exitCode;
}

}  // namespace app
