#include "app/AutoplayRun.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/AutoplayDriver.h"
#include "app/AutoplayReport.h"
#include "app/RunSetup.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/RunClock.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRuntime.h"

namespace app {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;

void PrintLevel(const AutoplayReport::Level& level) {
    std::printf("Level %d (%s): %s, score %.2f, %lld frames, loaded in %.1f ms, logic %.3f ms median / %.3f ms worst",
                level.number, level.name.c_str(), level.outcome.c_str(), static_cast<double>(level.acceptedScore),
                level.frames, level.loadMs, level.logicMedianMs, level.logicWorstMs);
    if (level.renderMedianMs) std::printf(", render %.3f ms median / %.3f ms worst", *level.renderMedianMs, *level.renderWorstMs);
    std::printf("\n");
    std::fflush(stdout);
}

// Logic time of every frame: from the start of its input phase to the end of its tweens, which
// leaves out drawing. The hooks are added before the UI's, so they run first in their phases.
class FrameLogicClock {
public:
    FrameLogicClock(engine::World& world, AutoplayReport& report) : _world(world) {
        _start = world.AddHook(engine::FramePhase::Input, [this] { _startedAt = Clock::now(); });
        _end = world.AddHook(engine::FramePhase::Render, [this, &report] {
            report.AddFrameLogic(std::chrono::duration<double, std::milli>(Clock::now() - _startedAt).count());
        });
    }
    ~FrameLogicClock() {
        _world.RemoveHook(_start);
        _world.RemoveHook(_end);
    }
    FrameLogicClock(const FrameLogicClock&) = delete;
    FrameLogicClock& operator=(const FrameLogicClock&) = delete;

private:
    using Clock = std::chrono::steady_clock;
    engine::World& _world;
    int _start = 0;
    int _end = 0;
    Clock::time_point _startedAt = Clock::now();
};

}  // namespace

int RunAutoplay(RunSetup& setup, const AutoplayOptions& options, const std::string& screenshot) {
    engine::Application& application = setup.App();
    engine::World& world = setup.GetWorld();
    AutoplayReport report;
    FrameLogicClock logicClock(world, report);
    AutoplayDriver::Settings settings;
    settings.levels = options.levels;

    // The driver's hook comes before the event system's, so what it injects is handled that frame.
    std::unique_ptr<AutoplayDriver> driver;
    bool pictureWritten = true;
    int stepHook = world.AddHook(engine::FramePhase::Input, [&] {
        if (driver) driver->Step();
    });
    if (options.fast) {
        // No drawing per frame: the event system alone, and a renderer for the last frame.
        engine::Screen::SetSize(application.Width(), application.Height());
        engine::EventSystem events(world);
        driver = std::make_unique<AutoplayDriver>(world, events, report, settings);
        driver->OnLevelDone = PrintLevel;
        const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(FRAME_SECONDS));
        // No event loop runs here: a request to stop (SIGTERM, SIGINT) is looked for each frame.
        while (!driver->Done() && !SDL_QuitRequested()) {
            // The run's clock first: what the service threads raise by this frame's time is there for it.
            engine::RunClock::Advance(frame);
            world.Tick(FRAME_SECONDS);
            // Start-up waits on service threads: spinning would only burn game time.
            if (!report.Playing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        world.NotifyQuit();
        if (!screenshot.empty()) {
            engine::Renderer renderer(application.Renderer());
            pictureWritten = renderer.SavePng(world, screenshot);
        }
        driver.reset();
    } else {
        engine::UiRuntime& ui = setup.Ui();
        // After the UI's own render hook: the frame has just been drawn.
        int renderClock = world.AddHook(engine::FramePhase::Render,
                                        [&] { report.AddFrameRender(ui.GetRenderer().LastDrawMilliseconds()); });
        driver = std::make_unique<AutoplayDriver>(world, ui.Events(), report, settings);
        driver->OnLevelDone = PrintLevel;
        int quitHook = world.AddHook(engine::FramePhase::Render, [&] {
            if (driver->Done()) application.RequestQuit();
        });
        application.Run();
        world.RemoveHook(quitHook);
        world.RemoveHook(renderClock);
        if (!screenshot.empty()) pictureWritten = ui.SaveScreenshot(screenshot);
        driver.reset();
    }
    world.RemoveHook(stepHook);

    if (report.Playing()) {
        report.gameSeconds = world.Now() - report.playStartGameTime;
        report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - report.playStartWallTime).count();
    }
    std::printf("Autoplay: ads shown: %d interstitial, %d rewarded, %d rewarded interstitial\n",
                report.adsShown["interstitial"], report.adsShown["rewarded"], report.adsShown["rewarded_interstitial"]);
    std::printf("Autoplay: %d of %zu levels won; first playable frame %.3f s after start; %.1f game s in %.1f wall s (%.1fx)",
                report.Won(), report.levels.size(), report.firstAcceptingFrameSeconds, report.gameSeconds,
                report.wallSeconds, report.GameSpeed());
    if (report.endingsReached > 0) {
        std::printf("; reached the end of the order %d time(s), played again from it %d time(s)", report.endingsReached, report.playedAgain);
    }
    std::printf("\n");
    std::fflush(stdout);
    if (!options.report.empty() && !report.Write(options.report)) {
        engine::Log::Error("Autoplay: could not write the report " + options.report);
        return 1;
    }
    // A picture asked for and not written fails the run as a lost level does.
    bool allWon = !report.levels.empty() && report.Won() == static_cast<int>(report.levels.size());
    return allWon && pictureWritten ? 0 : 1;
}

}  // namespace app
