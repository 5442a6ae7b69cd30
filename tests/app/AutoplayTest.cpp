#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "TestDirs.h"
#include "e2e/GameProcess.h"
#include "engine/Resources.h"

namespace {

struct BinaryRun {
    int exitCode = -1;
    std::string output;
};

// The game binary without a display: what it prints and how it exits.
// `before` comes ahead of the binary on the command line ("timeout -s KILL 120 ").
BinaryRun RunBinary(const std::string& arguments, const std::string& before = "") {
    std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy ") + before + SKETCHFILL_BINARY + " " +
                          arguments + " 2>/dev/null";
    BinaryRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof(buffer), pipe.get()) != nullptr) run.output += buffer;
    int status = pipe ? ::pclose(pipe.release()) : -1;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(AutoplayTest, FastAutoplayWinsTheFirstLevelsThroughThePointerAndReportsThem) {
    test::TempDir dir;
    auto report = dir.Path() / "report.json";
    BinaryRun run = RunBinary("--autoplay --fast --levels 3 --data-dir " + (dir.Path() / "data").string() + " --report " +
                        report.string() + " --screenshot " + (dir.Path() / "solved.png").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto text = engine::ReadFileText(report);
    ASSERT_TRUE(text);
    auto json = nlohmann::json::parse(*text);
    ASSERT_EQ(json["levels"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& level = json["levels"][i];
        EXPECT_EQ(level["number"], i + 1);
        EXPECT_EQ(level["name"], "Level" + std::to_string(i + 1));
        EXPECT_EQ(level["outcome"], "won");
        EXPECT_GT(level["accepted_score"].get<double>(), 0.5);
        EXPECT_GT(level["frames"].get<int>(), 10);
        EXPECT_GT(level["logic_ms_worst"].get<double>(), 0);
        // Nothing is drawn until the end.
        EXPECT_TRUE(level["render_ms_median"].is_null());
    }
    EXPECT_TRUE(json["render_ms_median"].is_null());
    EXPECT_EQ(json["levels_won"], 3);
    EXPECT_GT(json["first_accepting_frame_seconds"].get<double>(), 0);
    EXPECT_GT(json["game_seconds_per_wall_second"].get<double>(), 1);
    EXPECT_NE(run.output.find("Level 3 (Level3): won"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "solved.png"));
    // Three won levels: the player stands on level 4 with the first-start gift and 3 × 10 gems.
    auto prefs = engine::ReadFileText(dir.Path() / "data" / "prefs.json");
    ASSERT_TRUE(prefs);
    EXPECT_NE(prefs->find(R"(\"CurrentLevel\":3,)"), std::string::npos) << *prefs;
    EXPECT_NE(prefs->find(R"(\"Gem\":280,)"), std::string::npos) << *prefs;
}

TEST(AutoplayTest, AutoplayInRealTimeReportsHowLongFramesTookToDraw) {
    test::TempDir dir;
    auto report = dir.Path() / "report.json";
    BinaryRun run = RunBinary("--autoplay --levels 1 --window 270x480 --data-dir " + (dir.Path() / "data").string() +
                              " --report " + report.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto json = nlohmann::json::parse(*engine::ReadFileText(report));
    const auto& level = json["levels"][0];
    ASSERT_TRUE(level["render_ms_median"].is_number()) << level;
    EXPECT_GT(level["render_ms_median"].get<double>(), 0);
    EXPECT_GE(level["render_ms_worst"].get<double>(), level["render_ms_median"].get<double>());
    EXPECT_GT(json["render_ms_median"].get<double>(), 0);
    EXPECT_NE(run.output.find("ms worst, render "), std::string::npos) << run.output;
}

TEST(AutoplayTest, WithoutADisplayAndWithoutFlagsTheGamePlaysAFewLevelsAndLeavesAPicture) {
    test::TempDir dir;
    BinaryRun run = RunBinary("--data-dir " + dir.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Level 1 (Level1): won"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Autoplay: 3 of 3 levels won"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "demo.png"));
}

TEST(AutoplayTest, AnEmptyLevelOrderEndsTheRunInsteadOfReloadingTheComingSoonPicture) {
    // "level_order": [] plays the coming-soon picture, which has nothing to draw: the autoplay and
    // the headless demo say so and end, once, rather than skip to it again and again.
    for (const char* mode : {"--autoplay --fast --levels 3", "--autoplay --levels 2", ""}) {
        SCOPED_TRACE(mode);
        test::TempDir dir;
        std::ofstream(dir.Path() / "remote.json") << R"({"level_order": "[]"})";
        BinaryRun run = RunBinary(std::string(mode) + " --remote-config " + (dir.Path() / "remote.json").string() + " --data-dir " +
                                      (dir.Path() / "data").string(),
                                  "timeout -s KILL 120 ");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("Autoplay: 0 of 0 levels won"), std::string::npos) << run.output;
        const auto log = engine::ReadFileText(dir.Path() / "data" / "sketchfill.log");
        ASSERT_TRUE(log);
        EXPECT_NE(log->find("the level order has no playable level"), std::string::npos);
        std::size_t loads = 0;
        for (std::size_t at = log->find("has nothing to draw"); at != std::string::npos; at = log->find("has nothing to draw", at + 1)) ++loads;
        EXPECT_LE(loads, 1u) << *log;
    }
}

TEST(AutoplayTest, AFastRunEndsOnAStopRequest) {
    // The fast loop pumps no window events: a SIGTERM must still end it, well before its hundreds
    // of levels are played (GameProcess::Stop kills it after 10 s and says so with -1).
    test::TempDir dir;
    test::GameProcess game("", dir.Path() / "data", {"--autoplay", "--fast", "--levels", "1000000"});
    ASSERT_TRUE(game.Started());
    ASSERT_NE(game.WaitForLog("level_start : {level_name : 3;", 0, 120), std::string::npos);
    EXPECT_NE(game.Stop(), -1);
}

}  // namespace
