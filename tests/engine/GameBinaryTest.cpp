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

}  // namespace
