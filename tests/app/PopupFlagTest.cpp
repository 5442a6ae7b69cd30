/*
 * Runs the real binary headless through the shell and judges the popup option from outside, by the
 * exit code, the log left in the data folder and the screenshot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TestDirs.h"

namespace {

int RunGame(const std::string& arguments) {
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + SKETCHFILL_BINARY + " " +
                                arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A status that is not a normal exit becomes -1, which matches neither the 0 nor the 2
    // expected below.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A log that cannot be opened reads as empty text, so the searches in it fail.
std::string LogOf(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "sketchfill.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PopupFlagTest, OpensTheNamedPopupOverTheFirstLevelAndRefusesUnknownNames) {
    test::TempDir dir;
    const auto data = dir.Path() / "data";
    const auto shot = dir.Path() / "rate.png";
    ASSERT_EQ(RunGame("--headless --popup rate --seconds 1.2 --data-dir " + data.string() + " --screenshot " + shot.string()), 0);
    const std::string log = LogOf(data);
    EXPECT_NE(log.find("==> Opened PopupRate"), std::string::npos);
    EXPECT_NE(log.find("Level1"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(shot));

    // An unknown name must end the run with 2 and be named in the log.
    EXPECT_EQ(RunGame("--headless --popup Nope --frames 1 --data-dir " + data.string()), 2);
    EXPECT_NE(LogOf(data).find("--popup: no popup named \"Nope\""), std::string::npos);
}

}  // namespace
