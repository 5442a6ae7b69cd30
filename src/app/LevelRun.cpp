/*
 * Brings up one level on its own, optionally plays a recorded stroke or the hint path on it, then
 * either saves a screenshot or hands over to the application's loop. The world is stepped by fixed
 * times before and after each drag, so input meets a settled scene and the picture shows its
 * result. A failed drag only sets the exit code, which lets the screenshot still be taken.
 */
#include "app/LevelRun.h"

#include <iostream>
#include <optional>
#include <vector>

#include "app/JudgeJson.h"
#include "app/RunSetup.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "engine/ui/UiRuntime.h"
#include "puzzle/GameController.h"
#include "scenes/LevelProbe.h"
#include "scenes/LevelScene.h"

namespace app {
namespace {

// The fade-in and the first result animations have played by then.
constexpr double SETTLE_SECONDS = 0.8;
constexpr double SOLVED_SECONDS = 1.2;
// Just after lifting the finger: the rejection cue has turned red and is shaking, its caption in.
constexpr double AFTER_STROKE_SECONDS = 0.35;

}  // namespace

int RunLevel(const GameOptions& options, RunSetup& setup) {
    engine::World& world = setup.GetWorld();
    SetLevelDebugUi(options.debugUi);
    RegisterLevelScenes(world);

    LevelProbe probe;
    if (!probe.Load(options.level)) {
        std::cerr << "Level " << options.level << " cannot be shown\n";
        return 1;
    }
    // Read before any time is stepped, so an unusable stroke file ends the run with 2 before
    // anything is played.
    std::optional<std::vector<engine::Vector2>> stroke;
    if (!options.stroke.empty()) {
        std::string error;
        stroke = ReadWindowStroke(options.stroke, error);
        if (!stroke) {
            std::cerr << error << "\n";
            return 2;
        }
    }
    world.StepSeconds(SETTLE_SECONDS);
    int exitCode = 0;
    if (stroke) {
        const auto verdict = probe.Drag(*stroke);
        if (!verdict) {
            std::cerr << "Level " << options.level << " takes no drawing\n";
            exitCode = 1;
        } else {
            std::cout << (verdict->accepted ? "Accepted" : "Rejected") << " (" << (verdict->pattern.empty() ? "no pattern" : verdict->pattern)
                      << ")\n";
        }
        // A missing verdict waits as briefly as a rejection, since no win animation follows
        // either.
        world.StepSeconds(verdict && verdict->accepted ? SOLVED_SECONDS : AFTER_STROKE_SECONDS);
    }
    if (options.solved) {
        auto verdict = probe.Drag(probe.HintStroke());
        if (!verdict || !verdict->accepted) {
            std::cerr << "Level " << options.level << ": its hint path was not accepted\n";
            exitCode = 1;
        }
        world.StepSeconds(SOLVED_SECONDS);
    }
    if (!options.screenshot.empty()) {
        // A screenshot that cannot be saved returns 1 whatever the drags gave.
        if (!setup.Ui().SaveScreenshot(options.screenshot)) return 1;
        std::cout << "Wrote " << options.screenshot << '\n';
        return exitCode;
    }
    // Without a screenshot, a failed drag ends the run here instead of entering the loop.
    return exitCode != 0 ? exitCode : setup.App().Run();
}

}  // namespace app
