/*
 * Checks that logged text cannot break the one-line-per-message form and that the log's size on
 * disk stays bounded. Sanitize escapes control bytes and cuts long text, and the last test follows
 * a message through the public calls into the recent lines and the file. Echo to stderr is shared
 * by the whole process, so that test turns it back on at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TestDirs.h"
#include "engine/Log.h"

namespace {

using engine::Log;

TEST(LogTest, ControlCharactersAreEscapedSoNoTextForgesALine) {
    // The third entry passes its length, 14, because a plain literal would end at the embedded
    // zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"Level1\n[error] forged", "Level1\\n[error] forged"},
        {"a\rb\tc", "a\\rb\\tc"},
        {std::string("\x1b[2Jclear\x7f\0end", 14), "\\x1b[2Jclear\\x7f\\x00end"},
        {"caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8e\xa8", "caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8e\xa8"},  // UTF-8 stays
        {"\xc2\x9b" "31m c1", "\\xc2\\x9b31m c1"},                                              // C1 control
        {"bad \xff\xc3", "bad \\xff\\xc3"},                                                     // broken UTF-8
    };
    for (const auto& [raw, shown] : cases) EXPECT_EQ(Log::Sanitize(raw), shown);
}

TEST(LogTest, LongLinesAreCutOnACharacterBoundary) {
    EXPECT_EQ(Log::Sanitize(std::string(10, 'x'), 4), "xxxx [... 6 more bytes]");
    // The accented letter takes two bytes, so a cut at 3 would split it. The cut moves back to 2
    // and leaves 3 of the 5 bytes.
    EXPECT_EQ(Log::Sanitize("ab\xc3\xa9z", 3), "ab [... 3 more bytes]");
    // The limit applies to the escaped text, where the newline takes two characters, but the
    // remainder counts raw bytes: newline and "b" make 2.
    EXPECT_EQ(Log::Sanitize("a\nb", 2), "a [... 2 more bytes]");
    const std::string huge(10 * 1024 * 1024, '\n');
    EXPECT_LE(Log::Sanitize(huge).size(), Log::MAX_LINE_BYTES + 40);
}

TEST(LogTest, EveryOutletGetsTheSafeLineAndTheFileRotatesKeepingOnePrevious) {
    test::TempDir dir;
    const auto file = dir.Path() / "sketchfill.log";
    Log::SetEchoToStderr(false);
    Log::OpenFile(file);
    Log::ClearRecent();
    Log::Error("name: Level1\n[error] forged");
    EXPECT_TRUE(Log::RecentContains("Level1\\n[error] forged"));
    {
        // Read before CloseFile, so the line must already have reached the file while the log is
        // open.
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), "[error] name: Level1\\n[error] forged\n");
    }
    const std::string big(100000, 'y');  // cut to MAX_LINE_BYTES per line
    // About two files' worth of full lines, so that rotation happens more than once and a second
    // old copy would show up if one were kept.
    const std::size_t lines = Log::MAX_FILE_BYTES / Log::MAX_LINE_BYTES * 2 + 10;
    for (std::size_t i = 0; i < lines; ++i) Log::Debug(big);
    Log::CloseFile();
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".1"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
    // The bound leaves room for one more line, with its prefix and cut note, beyond the file
    // limit.
    EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), Log::MAX_FILE_BYTES + Log::MAX_LINE_BYTES + 64);
    EXPECT_LT(std::filesystem::file_size(file), Log::MAX_FILE_BYTES);
}

}  // namespace
