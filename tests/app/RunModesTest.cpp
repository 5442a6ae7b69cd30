#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "app/RunModes.h"
#include "engine/Log.h"

namespace {

app::GameOptions Parse(const std::string& arguments) {
    app::GameOptions options;
    CLI::App cli;
    app::AddGameOptions(cli, options);
    cli.parse(arguments, false);
    return options;
}

struct ModeCase {
    const char* arguments;
    const char* mode;
};
void PrintTo(const ModeCase& given, std::ostream* out) { *out << given.arguments; }

// Which mode a command line runs, above all where it names more than one. --headless makes the
// choice independent of the machine's display.
class RunModeChoice : public testing::TestWithParam<ModeCase> {};

TEST_P(RunModeChoice, PicksTheFirstModeTheOptionsAskFor) {
    const ModeCase& given = GetParam();
    EXPECT_EQ(app::ChooseRunMode(Parse(given.arguments)).name, given.mode) << given.arguments;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunModeChoice,
    testing::Values(ModeCase{"--headless --level Level3 --instant-play --ui-gallery", "level"},
                    ModeCase{"--headless --instant-play --test-level Level1 --autoplay", "instant play"},
                    ModeCase{"--headless --test-level Level1 --autoplay", "test level"},
                    ModeCase{"--headless --autoplay --ui-gallery --story film", "autoplay"},
                    ModeCase{"--headless", "headless demo"},
                    // A picture alone does not end the run: the demo still plays.
                    ModeCase{"--headless --screenshot shot.png --popup rate", "headless demo"},
                    ModeCase{"--headless --frames 10", "game"},
                    ModeCase{"--headless --seconds 1.5", "game"},
                    ModeCase{"--frames 10 --now 2026-12-22T10:00:00", "game"},
                    // Nobody watches, but each of these stops by itself or is there to be looked at.
                    ModeCase{"--headless --ui-gallery", "ui gallery"},
                    ModeCase{"--headless --story film", "story preview"},
                    ModeCase{"--headless --ui-gallery --story film --ad-preview banner", "ui gallery"},
                    ModeCase{"--headless --story cover --ad-preview banner", "story preview"},
                    ModeCase{"--headless --ad-preview rewarded", "ad preview"}));

struct WindowCase {
    const char* arguments;
    bool headless;
    long long frames;
};
void PrintTo(const WindowCase& given, std::ostream* out) { *out << given.arguments; }

// The application each mode asks for: a picture of one scene comes from the offscreen surface,
// the fast autoplay draws no window, the gallery stops by itself.
class RunModeWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(RunModeWindow, AsksForTheApplicationTheModeNeeds) {
    const WindowCase& given = GetParam();
    app::GameOptions options = Parse(given.arguments);
    const app::RunMode& mode = app::ChooseRunMode(options);
    if (mode.prepare != nullptr) {
        ASSERT_FALSE(mode.prepare(options).has_value()) << given.arguments;
    }
    const engine::ApplicationOptions window = mode.application(options);
    EXPECT_EQ(window.headless, given.headless) << given.arguments;
    EXPECT_EQ(window.frames, given.frames) << given.arguments;
    EXPECT_EQ(window.screenshotPath, options.screenshot) << given.arguments;
    EXPECT_EQ(window.windowWidth, options.windowWidth) << given.arguments;
}

INSTANTIATE_TEST_SUITE_P(CommandLines, RunModeWindow,
                         testing::Values(WindowCase{"--level Level1 --screenshot a.png", true, 0},
                                         WindowCase{"--test-level Level1 --screenshot a.png --frames 4", true, 4},
                                         WindowCase{"--instant-play --autoplay --fast --frames 9", true, 9},
                                         WindowCase{"--autoplay --fast --window 1080x1920", true, 0},
                                         WindowCase{"--ui-gallery --window 1080x1920", false, 3},
                                         WindowCase{"--ui-gallery --frames 20", false, 20},
                                         WindowCase{"--ui-gallery --seconds 2", false, 0},
                                         WindowCase{"--frames 5 --screenshot a.png", false, 5}));

struct PrepareCase {
    const char* arguments;
    bool autoplay;
    bool solved;
    bool headless;
};
void PrintTo(const PrepareCase& given, std::ostream* out) { *out << given.arguments; }

// Without a display and without limits the short build plays itself to its end card; asked to
// play fast it needs no window.
class InstantPlayPreparation : public testing::TestWithParam<PrepareCase> {};

TEST_P(InstantPlayPreparation, FillsInWhatTheOptionsImply) {
    const PrepareCase& given = GetParam();
    app::GameOptions options = Parse(given.arguments);
    const app::RunMode& mode = app::ChooseRunMode(options);
    ASSERT_EQ(mode.name, "instant play");
    ASSERT_FALSE(mode.prepare(options).has_value());
    EXPECT_EQ(options.autoplay.enabled, given.autoplay) << given.arguments;
    EXPECT_EQ(options.solved, given.solved) << given.arguments;
    EXPECT_EQ(options.headless, given.headless) << given.arguments;
}

INSTANTIATE_TEST_SUITE_P(CommandLines, InstantPlayPreparation,
                         testing::Values(PrepareCase{"--instant-play --headless", true, true, true},
                                         PrepareCase{"--instant-play --headless --screenshot a.png", false, false, true},
                                         PrepareCase{"--instant-play --headless --frames 30", false, false, true},
                                         PrepareCase{"--instant-play --autoplay --fast --frames 30", true, true, true},
                                         PrepareCase{"--instant-play --autoplay --frames 30", true, true, false}));

// Options that cannot be used end the run with 2 before anything starts.
TEST(RunModePreparation, RefusesWhatTheModeCannotUse) {
    engine::Log::SetEchoToStderr(false);
    for (const char* arguments : {"--test-level Boot", "--test-level ../Level1", "--test-level Level"}) {
        app::GameOptions options = Parse(arguments);
        const app::RunMode& mode = app::ChooseRunMode(options);
        ASSERT_NE(mode.prepare, nullptr) << arguments;
        EXPECT_EQ(mode.prepare(options), 2) << arguments;
    }
    for (const char* level : {"Level1", "Level7_Xmas", "LevelComingSoon"}) {
        app::GameOptions options = Parse(std::string("--test-level ") + level);
        EXPECT_EQ(app::ChooseRunMode(options).prepare(options), std::nullopt) << level;
    }
    // The command line refuses a date it cannot read; options made in code reach the mode's check.
    app::GameOptions options = Parse("--headless --frames 1");
    options.now = "next Tuesday";
    EXPECT_EQ(app::ChooseRunMode(options).prepare(options), 2);
    engine::Log::SetEchoToStderr(true);
}

// The modes that start the game's own scenes write saves, settings and analytics, so they take the
// data folder for themselves; those that show one level or scene leave it to a game that may be
// running. A mode added to the table must say which it is here.
TEST(RunModeData, OnlyTheModesThatStartTheGameTakeThePlayersData) {
    const std::map<std::string_view, bool> keeps = {
        {"level", false},    {"instant play", false}, {"test level", false},  {"autoplay", true}, {"headless demo", true},
        {"ui gallery", false}, {"story preview", false}, {"ad preview", true}, {"game", true}};
    ASSERT_EQ(app::RunModes().size(), keeps.size());
    for (const app::RunMode& mode : app::RunModes()) {
        ASSERT_TRUE(keeps.contains(mode.name)) << mode.name;
        EXPECT_EQ(mode.keepsPlayerData, keeps.at(mode.name)) << mode.name;
    }
    EXPECT_TRUE(app::RunModes().back().applies(app::GameOptions{})) << "the last mode catches every command line";
}

}  // namespace
