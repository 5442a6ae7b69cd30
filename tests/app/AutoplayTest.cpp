#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "TestDirs.h"
#include "engine/Resources.h"

namespace {

struct BinaryRun {
    int exitCode = -1;
    std::string output;
};

// The game binary without a display: what it prints and how it exits.
BinaryRun RunBinary(const std::string& arguments) {
    std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy ") + SKETCHFILL_BINARY + " " + arguments + " 2>/dev/null";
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

}  // namespace
