#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TestDirs.h"
#include "engine/Resources.h"
#include "e2e/XvfbDisplay.h"

namespace {

TEST(WindowedRunTest, OpensARealWindowAndRendersIntoIt) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    test::XvfbDisplay display;
    ASSERT_TRUE(display.Ok());
    test::TempDir dir;
    // The X11 and GL driver stack (D-Bus, dlopen'ed DRI drivers) keeps allocations to process
    // exit that the leak checker of a sanitizer build reports, and runs driver threads the thread
    // checker cannot see into. Our own code's leaks and races are covered by the headless binary
    // test and the in-process tests, so the child skips leak checks and the driver's races.
    std::string suppressions = std::string(SKETCHFILL_SOURCE_DIR) + "/tests/e2e/gl-driver.supp";
    std::string command = "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=suppressions=" +
                          suppressions + " DISPLAY=" + display.Display() + " SDL_AUDIODRIVER=dummy " +
                          SKETCHFILL_BINARY + " --frames 20 --data-dir " + dir.Path().string() + " --screenshot " +
                          (dir.Path() / "window.png").string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto log = engine::ReadFileText(dir.Path() / "sketchfill.log");
    ASSERT_TRUE(log);
    EXPECT_NE(log->find("Video: window 540x960, renderer "), std::string::npos) << *log;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "window.png"));
}

}  // namespace
