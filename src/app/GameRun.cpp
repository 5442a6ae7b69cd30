#include "app/GameRun.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"
#include "engine/ui/UiRuntime.h"

namespace app {
namespace {

// Until the game's own scenes are registered, the loop shows an empty stage.
constexpr int DEMO_SECONDS = 5;

void BuildPlaceholder(engine::Scene& scene) { scene.CreateRoot("Placeholder"); }

}  // namespace

int RunGame(const GameOptions& options) {
    if (!options.dataDir.empty()) engine::Paths::SetDataDir(options.dataDir);
    if (!options.assets.empty()) engine::Paths::SetAssetRoot(options.assets);
    engine::Log::OpenFile(engine::Paths::DataDir() / "sketchfill.log");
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
    bool headless = options.headless || !engine::Application::DisplayAvailable();
    if (headless && options.frames == 0 && options.seconds == 0) {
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

    engine::SceneManager::Register("Placeholder", BuildPlaceholder);
    engine::SceneManager::LoadScene("Placeholder");
    return application.Run();
}

}  // namespace app
