#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

TEST(AutoplayTest, AtTheEndOfTheOrderAutoplayPressesPlayAgainAndWinsLevelOneAgain) {
    test::TempDir dir;
    // A player on the last level, who has answered the consent popup.
    std::filesystem::create_directories(dir.Path() / "data");
    std::ofstream(dir.Path() / "data" / "prefs.json") << R"({"UserData": "{\"CurrentLevel\":429,\"Gem\":250,\"IsFirstOpen\":false,\"IsAcceptGDPR\":true}"})";
    auto report = dir.Path() / "report.json";
    BinaryRun run = RunBinary("--autoplay --fast --levels 2 --data-dir " + (dir.Path() / "data").string() + " --report " + report.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto text = engine::ReadFileText(report);
    ASSERT_TRUE(text);
    auto json = nlohmann::json::parse(*text);
    ASSERT_EQ(json["levels"].size(), 2u);
    EXPECT_EQ(json["levels"][0]["name"], "Level430");
    EXPECT_EQ(json["levels"][1]["name"], "Level1");
    EXPECT_EQ(json["levels"][1]["number"], 1);
    EXPECT_EQ(json["levels_won"], 2);
    EXPECT_EQ(json["endings_reached"], 1);
    EXPECT_EQ(json["played_again"], 1);
    EXPECT_NE(run.output.find("reached the end of the order 1 time(s), played again from it 1 time(s)"), std::string::npos) << run.output;
    // The way back logs the start of level 1 as every level start does.
    auto events = engine::ReadFileText(dir.Path() / "data" / "analytics.jsonl");
    ASSERT_TRUE(events);
    EXPECT_NE(events->find("tutorial_begin"), std::string::npos);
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

// A fast run plays on simulated time: interstitials load and show as they do in a real-time run
// of the same levels (ten there), and the report, the stored counter and the analytics events
// agree on how many.
TEST(AutoplayTest, AFastRunShowsInterstitialsAndEveryCountAgrees) {
    test::TempDir dir;
    const auto remote = dir.Path() / "remote.json";
    std::ofstream(remote) << R"({"first_time_show_inter": 1, "inter_frequency": 2})";
    const auto data = dir.Path() / "data";
    const auto report = dir.Path() / "report.json";
    BinaryRun run = RunBinary("--autoplay --fast --levels 15 --remote-config " + remote.string() + " --data-dir " +
                              data.string() + " --report " + report.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto json = nlohmann::json::parse(engine::ReadFileText(report).value_or("{}"));
    const int shown = json["ads_shown"]["interstitial"].get<int>();
    EXPECT_GE(shown, 5) << run.output;
    EXPECT_EQ(json["ads_shown"]["rewarded"], 0);
    EXPECT_NE(run.output.find("Autoplay: ads shown: " + std::to_string(shown) + " interstitial"), std::string::npos)
        << run.output;

    const std::string events = engine::ReadFileText(data / "analytics.jsonl").value_or("");
    int logged = 0;
    for (std::size_t at = events.find("\"ad_inter_show\""); at != std::string::npos;
         at = events.find("\"ad_inter_show\"", at + 1)) {
        ++logged;
    }
    EXPECT_EQ(logged, shown);
    const auto prefs = engine::ReadFileText(data / "prefs.json");
    ASSERT_TRUE(prefs);
    const std::string stored = "\\\"NumInterAdView\\\":" + std::to_string(shown);
    const std::size_t at = prefs->find(stored);
    ASSERT_NE(at, std::string::npos) << *prefs;
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>((*prefs)[at + stored.size()]))) << *prefs;
}

// The game's assets with one level file replaced: links to everything else.
std::filesystem::path AssetsWithLevel(const std::filesystem::path& root, const std::string& level, const std::string& json) {
    namespace fs = std::filesystem;
    // A copy, not links: the game refuses resources that lead out of its asset root.
    fs::copy(fs::path(SKETCHFILL_SOURCE_DIR) / "assets", root, fs::copy_options::recursive);
    std::ofstream(root / "Prefabs/LevelPuzzle/Levels" / (level + ".json"), std::ios::trunc) << json;
    return root;
}

// A level that cannot be played fails the run with its name, whether or not a level count is
// given; the levels around it are still played.
TEST(AutoplayTest, ALevelThatCannotBePlayedFailsTheRunWithItsName) {
    test::TempDir dir;
    const auto assets = AssetsWithLevel(dir.Path() / "assets", "Level2", "{ broken");
    const auto remote = dir.Path() / "remote.json";
    std::ofstream(remote) << R"({"level_order": ["Level1", "Level2", "Level3", "LevelComingSoon"]})";
    for (const char* count : {"", " --levels 3"}) {
        SCOPED_TRACE(count[0] != 0 ? count : "until the end");
        const auto data = dir.Path() / (std::string("data") + (count[0] != 0 ? "-counted" : ""));
        BinaryRun run = RunBinary(std::string("--autoplay --fast") + count + " --assets " + assets.string() +
                                  " --remote-config " + remote.string() + " --data-dir " + data.string());
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("Level 1 (Level1): won"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Level 2 (Level2): broken"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Level 3 (Level3): won"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Autoplay: 2 of 3 levels won"), std::string::npos) << run.output;
    }
}

}  // namespace
