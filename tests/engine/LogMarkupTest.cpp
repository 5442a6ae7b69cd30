#include <gtest/gtest.h>

#include <sstream>

#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/LogMarkup.h"
#include "engine/Resources.h"

namespace {

using engine::LogMarkup;

// Tags read as the UI text reads them: only those become styles; other angle brackets stay.
TEST(LogMarkupTest, TagsBecomeTerminalStylesOrNothing) {
    struct Case {
        const char* line;
        const char* plain;
        const char* terminal;
    };
    const Case cases[] = {
        {"[<color=orange>Analytics</color>] level_start", "[Analytics] level_start",
         "[\x1b[38;2;255;165;0mAnalytics\x1b[0m] level_start"},
        {"<b>bold</b> <i>it</i>", "bold it", "\x1b[1mbold\x1b[0m \x1b[3mit\x1b[0m"},
        {"<color=#00ff00>g</color>", "g", "\x1b[38;2;0;255;0mg\x1b[0m"},
        {"vector<int> a < b", "vector<int> a < b", "vector<int> a < b"},
        {"<color=nonsense>x</color>", "<color=nonsense>x</color>", "<color=nonsense>x</color>"},
        {"no tags at all", "no tags at all", "no tags at all"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LogMarkup::Plain(c.line), c.plain) << c.line;
        EXPECT_EQ(LogMarkup::ForTerminal(c.line), c.terminal) << c.line;
    }
}

// The ring keeps a line as written for the console; the file gets it without markup and keeps
// debug lines whatever the terminal shows.
TEST(LogMarkupTest, TheFileGetsPlainLinesAndTheRingKeepsTheMarkup) {
    test::TempDir dir;
    const auto file = dir.Path() / "sketchfill.log";
    engine::Log::SetEchoToStderr(false);
    engine::Log::OpenFile(file);
    engine::Log::ClearRecent();
    engine::Log::Debug("[<color=orange>Analytics</color>] level_start");
    engine::Log::Warning("careful");
    engine::Log::CloseFile();
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(engine::Log::RecentContains("[<color=orange>Analytics</color>] level_start"));
    EXPECT_EQ(engine::ReadFileText(file).value_or(""), "[debug] [Analytics] level_start\n[warning] careful\n");
}

}  // namespace
