/*
 * Binds the game's command-line options to the fields of one GameOptions and answers whether a run
 * has anyone to watch it. Registration parses nothing: the fields keep their defaults until the
 * caller parses the CLI::App, so Unwatched tells the truth only after that. The bindings are
 * references, so the GameOptions must stay alive and in place until parsing is done.
 */
#include "app/CommandLine.h"

#include "app/OptionChecks.h"
#include "engine/Application.h"

namespace app {

void AddGameOptions(CLI::App& cli, GameOptions& options) {
    cli.add_option("--data-dir", options.dataDir, "Where saves, logs and analytics go")->check(OptionChecks::DataFolder());
    cli.add_option("--assets", options.assets, "Asset root (default: assets/ next to the binary)");
    cli.add_flag("--headless", options.headless, "Run without a window (automatic without a display)");
    // No variable is bound here because one text fills two fields; without the option the 540 x
    // 960 defaults stay. CLI11 runs check and each in the order they were added and stops at the
    // first failure, so keep the check first.
    cli.add_option("--window", "Window (or headless surface) size in pixels, e.g. 1080x1920")
        ->check(OptionChecks::WindowSize())
        ->each([&options](const std::string& text) {
            // Dereferenced without a test, relying on the check above having rejected malformed
            // text. "1080x1920" gives width 1080 and height 1920.
            const auto size = OptionChecks::ParseWindowSize(text);
            options.windowWidth = size->first;
            options.windowHeight = size->second;
        });
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(OptionChecks::Frames());
    cli.add_option("--seconds", options.seconds, "Stop after S seconds of game time")->check(OptionChecks::Seconds());
    cli.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG");
    cli.add_option("--remote-config", options.remoteConfig, "Remote configuration source: a JSON file or http(s) URL");
    cli.add_flag("--services-unavailable", options.servicesUnavailable, "Make the services dependency check fail");
    cli.add_option("--push-message", options.pushMessage, "Deliver one push message after start-up");
    cli.add_option("--now", options.now, "Set the wall clock, e.g. 2026-12-22T10:00:00")->check(OptionChecks::IsoDateTime());
    cli.add_flag("--ui-gallery", options.uiGallery, "Show every UI widget once");
    cli.add_option("--ads", options.ads, "Simulated ad network settings: a JSON file (docs/ads.md)");
    cli.add_option("--ad-preview", options.adPreview, "Show one simulated ad over the title card: interstitial, rewarded, rewarded-interstitial, banner");
    cli.add_flag("--offline", options.offline, "The device reports no network: ads fail to load, the no-internet path shows");
    cli.add_option("--level", options.level, "Show one level scene on its own (\"Level12\", \"LevelComingSoon\")");
    // What this flag acts on is told in its help text alone; combinations of options are not
    // enforced here.
    cli.add_flag("--solved", options.solved, "With --level or --test-level: drag the hint path first and show the solved picture; with --instant-play: play to the end card");
    cli.add_option("--stroke", options.stroke, "With --level: drag this stroke (JSON [[x, y], ...] window pixels of 540 x 960, y down) onto it and show what the player sees just after");
    cli.add_flag("--debug-ui", options.debugUi, "Show the recognition explainer and level load errors over levels");
    cli.add_option("--popup", options.popup, "Open this popup over level 1 at start (AddGem, Setting, Rate, GDPR, UpdateNewVersion, NoInternet, Loading, Debug)");
    cli.add_flag("--verbose", options.verbose, "Show debug lines on the terminal as well (the log file always has them)");
    cli.add_flag("--debug-console", options.debugConsole, "Keep the debug switches on: the in-game log console shows (F1 toggles it)");
    cli.add_flag("--instant-play", options.instantPlay, "Play the short build: the first levels in one scene, then the install card");
    cli.add_option("--test-level", options.testLevel, "Try one level file in the designer's test scene; it reloads when the file changes");
    // Registers on the same CLI::App, where CLI11 throws on a repeated option name, so names must
    // stay distinct across both functions.
    AddAutoplayOptions(cli, options.autoplay);
    cli.add_option("--story", options.story, "Play one intro story form alone (manga, film) or show the start-up cover")
        ->check(CLI::IsMember({"manga", "film", "cover"}));
}

// The display is asked about only when headless was not requested.
bool Unwatched(const GameOptions& options) { return options.headless || !engine::Application::DisplayAvailable(); }

}  // namespace app
