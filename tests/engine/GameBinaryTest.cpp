#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TestDirs.h"
#include "engine/Resources.h"

namespace {

// `wrapper` goes before the binary (a `timeout` bound).
int RunBinary(const std::string& arguments, const std::string& wrapper = "") {
    std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + wrapper + SKETCHFILL_BINARY +
                          " " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameBinaryTest, RunsHeadlessForAFewFramesAndLeavesLogAndScreenshot) {
    test::TempDir dir;
    std::string data = (dir.Path() / "data").string();
    std::string shot = (dir.Path() / "last.png").string();
    ASSERT_EQ(RunBinary("--headless --frames 5 --data-dir " + data + " --screenshot " + shot), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "sketchfill.log"));
    std::ifstream png(shot, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(GameBinaryTest, RejectsUnknownToolsAndBadFlags) {
    test::TempDir dir;
    EXPECT_EQ(RunBinary("no-such-tool"), 2);
    EXPECT_NE(RunBinary("--no-such-flag"), 0);
    EXPECT_EQ(RunBinary("--headless --frames 1 --now not-a-date --data-dir " + dir.Path().string()), 2);
}

// The exit code and what the run wrote to stderr.
std::pair<int, std::string> RunBinaryCapturing(const std::string& arguments, const std::filesystem::path& errors) {
    const int code = RunBinary(arguments + " 2>" + errors.string() + " #", "timeout -k 5 120 ");
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    return {code, text.str()};
}

TEST(GameBinaryTest, RefusesValuesThatWouldMisbehaveWithExitTwoAndAReason) {
    test::TempDir dir;
    const std::string data = " --data-dir " + (dir.Path() / "data").string();
    std::ofstream(dir.Path() / "a-file") << "x";
    std::filesystem::create_directory(dir.Path() / "empty-assets");
    const std::pair<std::string, std::string> cases[] = {
        {"--frames -5" + data, "frames must be a whole number"},
        {"--seconds -1" + data, "seconds must be a finite number"},
        {"--seconds nan" + data, "seconds must be a finite number"},
        {"--seconds inf" + data, "seconds must be a finite number"},
        {"--seconds 1e308" + data, "seconds must be a finite number"},
        {"--now 2026-12-22T10:00:00+99:99" + data, "not an ISO date-time"},
        {"--now 2262-06-01T00:00:00" + data, "not an ISO date-time"},
        {"--window 1080" + data, "a window size is WIDTHxHEIGHT"},
        {"--window 0x1920" + data, "a window size is WIDTHxHEIGHT"},
        {"--window 1080x99999" + data, "a window size is WIDTHxHEIGHT"},
        {"--window 1080x-5" + data, "a window size is WIDTHxHEIGHT"},
        {"--data-dir " + (dir.Path() / "a-file").string(), "is not a folder"},
        {"--data-dir ''", "the data folder is empty text"},
        {"--assets " + (dir.Path() / "missing").string() + data, "is not a folder"},
        {"--assets " + (dir.Path() / "empty-assets").string() + data, "does not hold the game's assets"},
        // A refused ad settings file, also in the modes that show no ads.
        {"--ads " + (dir.Path() / "misspelt.json").string() + data, "\"formats.interstitial.fil_rate\" is not a setting"},
        {"--story manga --ads " + (dir.Path() / "misspelt.json").string() + data, "is not a setting"},
        {"--level Level1 --ads " + (dir.Path() / "misspelt.json").string() + data, "is not a setting"},
        {"--ads " + (dir.Path() / "present.json").string() + data, "only the rewarded interstitial has a present step"},
    };
    std::ofstream(dir.Path() / "misspelt.json") << R"({"formats": {"interstitial": {"fil_rate": 0.5}}})";
    std::ofstream(dir.Path() / "present.json") << R"({"formats": {"interstitial": {"present_failure_rate": 0.1}}})";
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(arguments);
        const auto [code, errors] = RunBinaryCapturing("--headless --frames 1 " + arguments, dir.Path() / "err.txt");
        EXPECT_EQ(code, 2);
        EXPECT_NE(errors.find(reason), std::string::npos) << errors;
    }
}

// A frame or time limit ends a run in every mode, with or without a picture to take; `timeout`
// only ends a run that would never stop, so that the test fails instead of hanging.
TEST(GameBinaryTest, AFrameOrTimeLimitEndsTheRunInEveryMode) {
    test::TempDir dir;
    const std::string data = " --data-dir " + (dir.Path() / "data").string();
    for (const char* mode : {"--level Level1 --frames 3", "--level Level1 --seconds 0.2", "--level LevelComingSoon --frames 2",
                             "--frames 3", "--story manga --frames 3"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(RunBinary(std::string("--headless ") + mode + data, "timeout -k 5 120 "), 0);
    }
}

// The ad preview shows its ad over the title card, with no level under it: nothing in it looks for
// a level scene (it registers none), so the log holds no error.
TEST(GameBinaryTest, AnAdPreviewLogsNoError) {
    test::TempDir dir;
    const auto data = dir.Path() / "data";
    const auto [code, errors] =
        RunBinaryCapturing("--headless --ad-preview interstitial --seconds 1 --data-dir " + data.string(), dir.Path() / "err.txt");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(errors.find("[error]"), std::string::npos) << errors;
}

// What a player sees on a terminal that is not one (a pipe, a file): info and above without
// markup, no error for what is only the default (no configuration source, no sound card), and the
// audio library's own lines kept off it; --verbose adds the debug lines, and the log file keeps
// them always, without markup.
TEST(GameBinaryTest, ANormalStartPrintsPlainInfoLinesAndNoErrors) {
    test::TempDir dir;
    struct Case {
        const char* name;
        const char* flags;
        bool debugShown;
    };
    for (const Case& c : {Case{"default", "", false}, Case{"verbose", " --verbose", true}}) {
        SCOPED_TRACE(c.name);
        const auto data = dir.Path() / c.name;
        const auto [code, errors] =
            RunBinaryCapturing(std::string("--headless --seconds 1") + c.flags + " --data-dir " + data.string(), dir.Path() / "err.txt");
        EXPECT_EQ(code, 0);
        EXPECT_EQ(errors.find("[error]"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("<color"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("\x1b"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("[debug]") != std::string::npos, c.debugShown) << errors;
        EXPECT_NE(errors.find("[info] Remote config: no source is set"), std::string::npos) << errors;
        const auto log = engine::ReadFileText(data / "sketchfill.log");
        ASSERT_TRUE(log);
        EXPECT_NE(log->find("[debug] [Analytics] loading_start"), std::string::npos) << *log;
        EXPECT_EQ(log->find("<color"), std::string::npos);
    }
}

// A driver that does not exist stands for a machine without a sound card.
TEST(GameBinaryTest, WithoutASoundDeviceOneWarningSaysTheGamePlaysSilently) {
    test::TempDir dir;
    const std::string command = "--headless --seconds 1 --data-dir " + (dir.Path() / "data").string();
    const int code = std::system(("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-driver timeout -k 5 120 " +
                                  std::string(SKETCHFILL_BINARY) + " " + command + " >/dev/null 2>" +
                                  (dir.Path() / "err.txt").string())
                                     .c_str());
    EXPECT_EQ(WIFEXITED(code) ? WEXITSTATUS(code) : -1, 0);
    const std::string errors = engine::ReadFileText(dir.Path() / "err.txt").value_or("");
    std::size_t warnings = 0;
    for (std::size_t at = errors.find("[warning]"); at != std::string::npos; at = errors.find("[warning]", at + 1)) ++warnings;
    EXPECT_EQ(warnings, 1u) << errors;
    EXPECT_NE(errors.find("[warning] No sound device ("), std::string::npos) << errors;
    EXPECT_NE(errors.find("the game plays silently"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("[error]"), std::string::npos) << errors;
}

TEST(GameBinaryTest, TheWindowOptionSizesTheHeadlessPicture) {
    test::TempDir dir;
    const std::string shot = (dir.Path() / "level.png").string();
    ASSERT_EQ(RunBinary("--level Level1 --window 270x480 --data-dir " + (dir.Path() / "data").string() + " --screenshot " + shot), 0);
    std::ifstream png(shot, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof(header));
    // Width and height are the first fields of the header chunk, big-endian.
    auto at = [&](int i) { return (header[i] << 24) | (header[i + 1] << 16) | (header[i + 2] << 8) | header[i + 3]; };
    EXPECT_EQ(at(16), 270);
    EXPECT_EQ(at(20), 480);
}

TEST(GameBinaryTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    test::TempDir dir;
    const std::string shot = (dir.Path() / "no-such-folder" / "shot.png").string();
    EXPECT_EQ(RunBinary("--headless --frames 2 --data-dir " + (dir.Path() / "data").string() + " --screenshot " + shot), 1);
}

}  // namespace
