#include "app/SingleSceneRun.h"

#include <algorithm>
#include <iostream>

#include "app/RunSetup.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/ui/UiRuntime.h"

namespace app {
namespace {

// The first puzzle has set up and the tutorial hint has appeared by then.
constexpr double SETTLE_SECONDS = 1.0;
// A played scene stops after this much game time at the latest.
constexpr double PLAY_LIMIT_SECONDS = 300;

}  // namespace

int RunSingleScene(const GameOptions& options, RunSetup& setup, const std::string& sceneName,
                   const std::function<void(engine::World&)>& registerScene, SingleScenePlay play) {
    engine::World& world = setup.GetWorld();
    engine::Application& application = setup.App();
    engine::UiRuntime& ui = setup.Ui();
    const bool headless = setup.Options().headless;
    registerScene(world);
    if (!world.Scenes().Load(sceneName)) {
        std::cerr << sceneName << " cannot be shown\n";
        return 1;
    }
    bool done = !play.step;
    const int hook = world.AddHook(engine::FramePhase::Input, [&] {
        if (!done) done = play.step(world, ui.Events());
        if (done && play.step && !headless) application.RequestQuit();
    });

    int exitCode = 0;
    if (headless && !options.screenshot.empty()) {
        // --seconds stops the play early: a picture of the middle of it.
        const double limit = options.seconds > 0 ? options.seconds : PLAY_LIMIT_SECONDS;
        world.StepSeconds(std::min(SETTLE_SECONDS, limit));
        for (double played = SETTLE_SECONDS; !done && played < limit; played += 1.0 / 60.0) world.StepFrames(1);
        if (!ui.SaveScreenshot(options.screenshot)) exitCode = 1;
        else std::cout << "Wrote " << options.screenshot << '\n';
    } else if (headless && options.frames == 0 && options.seconds == 0) {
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
