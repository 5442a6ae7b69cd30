#include "app/RunModes.h"

#include <string>

#include "app/AdOptions.h"
#include "app/InstantPlayRun.h"
#include "app/LevelRun.h"
#include "app/PlayModes.h"
#include "app/PreviewModes.h"
#include "app/RunSetup.h"
#include "app/StoryPreview.h"
#include "app/TestLevelRun.h"
#include "engine/Log.h"
#include "engine/RunClock.h"
#include "engine/WallClock.h"
#include "platform/PlatformOptions.h"

namespace app {
namespace {

// The game's own window: as the command line asks (without a display the application runs
// headless by itself).
engine::ApplicationOptions GameWindow(const GameOptions& options) {
    engine::ApplicationOptions window;
    window.windowWidth = options.windowWidth;
    window.windowHeight = options.windowHeight;
    window.headless = options.headless;
    window.frames = options.frames;
    window.seconds = options.seconds;
    window.screenshotPath = options.screenshot;
    return window;
}

// One level or scene on its own: a picture of it is taken from the offscreen surface. Without a
// picture to take, a frame or time limit ends the run as it does the game's.
engine::ApplicationOptions SceneWindow(const GameOptions& options) {
    engine::ApplicationOptions window = GameWindow(options);
    window.headless = options.headless || !options.screenshot.empty() || !engine::Application::DisplayAvailable();
    return window;
}

// Playing by itself on the fast clock draws only the frames it must: no window.
engine::ApplicationOptions AutoplayWindow(const GameOptions& options) {
    engine::ApplicationOptions window = GameWindow(options);
    if (options.autoplay.fast) window.headless = true;
    return window;
}

// The gallery is a still picture: a few frames show it.
engine::ApplicationOptions GalleryWindow(const GameOptions& options) {
    engine::ApplicationOptions window = GameWindow(options);
    if (options.frames == 0 && options.seconds == 0) window.frames = 3;
    return window;
}

// A fast autoplay runs on simulated time: the wall clock the game reads and the services' delays
// follow the game clock, so ads load and show as they would in real time. `--now` sets where the
// wall clock starts.
std::optional<int> StartClocks(GameOptions& options) {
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
    return std::nullopt;
}

std::optional<int> StartDemo(GameOptions& options) {
    if (auto refused = StartClocks(options)) return refused;
    engine::Log::Info("No display: the game plays " + std::to_string(DEMO_LEVELS) + " levels by itself");
    return std::nullopt;
}

// The game with nobody to watch it and nothing to stop it: it would run forever unseen.
bool NobodyWatchesTheGame(const GameOptions& options) {
    return Unwatched(options) && !options.uiGallery && options.story.empty() && options.adPreview.empty() && !options.autoplay.enabled &&
           options.frames == 0 && options.seconds == 0;
}

// The modes in the order they are tried. The autoplay modes make their UI themselves: their
// input hooks come first.
constexpr RunMode MODES[] = {
    {.name = "level",
     .applies = [](const GameOptions& options) { return !options.level.empty(); },
     .application = SceneWindow,
     .startsUi = true,
     .keepsPlayerData = false,
     .run = RunLevel},
    {.name = "instant play",
     .applies = [](const GameOptions& options) { return options.instantPlay; },
     .prepare = PrepareInstantPlay,
     .application = SceneWindow,
     .startsUi = true,
     .keepsPlayerData = false,
     .run = RunInstantPlay},
    {.name = "test level",
     .applies = [](const GameOptions& options) { return !options.testLevel.empty(); },
     .prepare = CheckTestLevel,
     .application = SceneWindow,
     .startsUi = true,
     .keepsPlayerData = false,
     .run = RunTestLevel},
    {.name = "autoplay",
     .applies = [](const GameOptions& options) { return options.autoplay.enabled; },
     .prepare = StartClocks,
     .application = AutoplayWindow,
     .startsUi = false,
     .keepsPlayerData = true,
     .run = RunAutoplayMode},
    {.name = "headless demo",
     .applies = NobodyWatchesTheGame,
     .prepare = StartDemo,
     .application = AutoplayWindow,
     .startsUi = false,
     .keepsPlayerData = true,
     .run = RunDemo},
    {.name = "ui gallery",
     .applies = [](const GameOptions& options) { return options.uiGallery; },
     .prepare = StartClocks,
     .application = GalleryWindow,
     .startsUi = true,
     .keepsPlayerData = false,
     .run = RunUiGallery},
    {.name = "story preview",
     .applies = [](const GameOptions& options) { return IsStoryForm(options.story); },
     .prepare = StartClocks,
     .application = GameWindow,
     .startsUi = true,
     .keepsPlayerData = false,
     .run = RunStoryPreview},
    {.name = "ad preview",
     .applies = [](const GameOptions& options) { return !options.adPreview.empty(); },
     .prepare = StartClocks,
     .application = GameWindow,
     .startsUi = true,
     .keepsPlayerData = true,
     .run = RunAdPreview},
    {.name = "game",
     .applies = [](const GameOptions&) { return true; },
     .prepare = StartClocks,
     .application = GameWindow,
     .startsUi = true,
     .keepsPlayerData = true,
     .run = RunGameScenes},
};

}  // namespace

std::span<const RunMode> RunModes() { return MODES; }

const RunMode& ChooseRunMode(const GameOptions& options) {
    for (const RunMode& mode : MODES) {
        if (mode.applies(options)) return mode;
    }
    return MODES[std::size(MODES) - 1];
}

int RunChosenMode(const GameOptions& given) {
    // A refused ad settings file is an error in every mode, also in those that show no ads.
    if (!given.ads.empty()) {
        platform::PlatformOptions checked;
        if (!ApplyAdOptions(given, true, checked)) return 2;
    }
    const RunMode& mode = ChooseRunMode(given);
    GameOptions options = given;
    if (mode.prepare != nullptr) {
        if (auto refused = mode.prepare(options)) return *refused;
    }
    RunSetup setup(mode.application(options));
    if (!setup.Initialise()) return 1;
    if (mode.startsUi) setup.Ui();
    return mode.run(options, setup);
}

}  // namespace app
