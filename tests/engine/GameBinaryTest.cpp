#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TestDirs.h"

namespace {

int RunBinary(const std::string& arguments) {
    std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + SKETCHFILL_BINARY + " " +
                          arguments + " >/dev/null 2>&1";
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
    const int code = RunBinary(arguments + " 2>" + errors.string() + " #");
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
    };
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(arguments);
        const auto [code, errors] = RunBinaryCapturing("--headless --frames 1 " + arguments, dir.Path() / "err.txt");
        EXPECT_EQ(code, 2);
        EXPECT_NE(errors.find(reason), std::string::npos) << errors;
    }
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
