#include "app/LevelRun.h"

#include <iostream>
#include <optional>
#include <vector>

#include "app/JudgeJson.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Paths.h"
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

int RunLevel(const GameOptions& options) {
    if (!options.assets.empty()) engine::Paths::SetAssetRoot(options.assets);
    engine::ApplicationOptions appOptions;
    appOptions.windowWidth = options.windowWidth;
    appOptions.windowHeight = options.windowHeight;
    appOptions.headless = options.headless || !options.screenshot.empty() || !engine::Application::DisplayAvailable();
    appOptions.screenshotPath = options.screenshot;
    // Without a picture to take, a frame or time limit ends the run as it does the game's.
    appOptions.frames = options.frames;
    appOptions.seconds = options.seconds;
    engine::Application application(appOptions);
    if (!application.Initialise()) return 1;
    engine::UiRuntime ui(application.GetWorld(), application.Renderer(), application.Width(), application.Height());
    application.AddEventHandler([&ui](const SDL_Event& event) { ui.HandleSdlEvent(event); });
    application.AddResizeHandler([&ui](int width, int height) { ui.Resize(width, height); });
    SetLevelDebugUi(options.debugUi);
    RegisterLevelScenes();

    LevelProbe probe(application.GetWorld());
    if (!probe.Load(options.level)) {
        std::cerr << "Level " << options.level << " cannot be shown\n";
        return 1;
    }
    std::optional<std::vector<engine::Vector2>> stroke;
    if (!options.stroke.empty()) {
        std::string error;
        stroke = ReadWindowStroke(options.stroke, error);
        if (!stroke) {
            std::cerr << error << "\n";
            return 2;
        }
    }
    engine::World& world = application.GetWorld();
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
        if (!ui.SaveScreenshot(options.screenshot)) return 1;
        std::cout << "Wrote " << options.screenshot << '\n';
        return exitCode;
    }
    return exitCode != 0 ? exitCode : application.Run();
}

}  // namespace app
