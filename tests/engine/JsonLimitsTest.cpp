/*
 * Checks the two bounds put on JSON text, nesting depth and size in bytes, and the readers that
 * depend on them. The text check returns a reason or nothing, and the file reader also refuses
 * what is not a regular file and puts the path before the reason. The last test feeds one
 * over-deep text to several readers and expects the same reason from those that report one as
 * text, whether through an error string, a result field or the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "TestDirs.h"
#include "core/RecordJson.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonErrors.h"
#include "platform/RemoteConfigSource.h"
#include "platform/RemoteConfigState.h"
#include "recognition/PatternLoader.h"
#include "recognition/StrokeLog.h"

namespace {

using engine::JsonLimits;

// Depth 3 gives "[[[]]]": balanced text whose deepest point is exactly `depth`.
std::string Nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonLimitsTest, DepthCountsOnlyBracketsOutsideStrings) {
    struct Case {
        std::string text;
        bool accepted;
    };
    // The limit itself is accepted and one more is refused. An enclosing object counts as a level,
    // so 63 arrays inside it reach 64 and pass, while 64 make 65 and fail. The stray closers catch
    // a counter that drops below zero and so hides the depth that follows.
    const Case cases[] = {
        {Nested(64), true},
        {Nested(65), false},
        {"{\"a\":" + Nested(63) + "}", true},
        {"{\"a\":" + Nested(64) + "}", false},
        {"\"" + Nested(1000) + "\"", true},                    // brackets inside a string
        {"[\"\\\"" + Nested(1000) + "\"]", true},              // an escaped quote does not end the string
        {"[\"\\\\\"" + Nested(65) + "]", false},               // an escaped backslash does
        {std::string(70000, ']') + Nested(65), false},         // stray closers hide nothing
        {"[1, 2, {\"x\": [true]}]", true},
        {"", true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text.substr(0, 40));
        EXPECT_EQ(!JsonLimits::Violation(testCase.text).has_value(), testCase.accepted);
    }
    EXPECT_EQ(*JsonLimits::Violation(Nested(65)), "nested deeper than 64 levels");
    std::string error;
    // "[1234]" is six bytes, one over the bound given here. Accept puts the caller's name before
    // the reason, while Violation above gives the bare reason.
    EXPECT_FALSE(JsonLimits::Accept("[1234]", "prefs.json", error, {5, 64}));
    EXPECT_EQ(error, "prefs.json: larger than 5 bytes (6 bytes)");
}

TEST(JsonLimitsTest, ReadFileTakesOnlyRegularFilesOfBoundedSize) {
    test::TempDir dir;
    const auto file = dir.Path() / "a.json";
    // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed
    // before ReadFile opens the file.
    std::ofstream(file) << "[1,2,3]";
    std::string error;
    EXPECT_EQ(JsonLimits::ReadFile(file, error), "[1,2,3]");
    EXPECT_EQ(JsonLimits::ReadFile(file, error, 7), "[1,2,3]");
    // The content is 7 bytes long: a bound of 7 still admits it, 6 does not.
    EXPECT_FALSE(JsonLimits::ReadFile(file, error, 6));
    EXPECT_EQ(error, file.string() + ": larger than 6 bytes (7 bytes)");

    const auto empty = dir.Path() / "empty.json";
    std::ofstream{empty};
    // An empty file is a successful read of an empty string, distinct from the empty optional that
    // means refusal.
    EXPECT_EQ(JsonLimits::ReadFile(empty, error), "");

    const auto fifo = dir.Path() / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::filesystem::path, const char*> refused[] = {
        {fifo, "not a regular file"},  // would block for ever waiting for a writer
        {"/dev/zero", "not a regular file"},  // would be read until memory runs out
        {dir.Path(), "not a regular file"},
        {dir.Path() / "missing.json", "No such file or directory"},
    };
    for (const auto& [path, why] : refused) {
        EXPECT_FALSE(JsonLimits::ReadFile(path, error)) << path;
        // `error` is reused from round to round; comparing the whole message, path included, stops
        // a stale one from passing.
        EXPECT_EQ(error, path.string() + ": " + why);
    }
}

// Each reader builds, copies or writes values recursively; a text 60 000 levels deep must be
// refused with the reason before any of that happens.
TEST(JsonLimitsTest, EveryReaderRefusesADeepTextWithTheReason) {
    const std::string deep = Nested(60000);
    const std::string deepObject = "{\"a\":" + deep + "}";
    const std::string why = "nested deeper than 64 levels";
    std::string error;

    EXPECT_FALSE(RecordJson::ParseObject(deepObject, error));
    EXPECT_EQ(error, why);

    EXPECT_EQ(PatternLoader::Parse(deepObject, "p", error), nullptr);
    EXPECT_EQ(error, why);

    EXPECT_THROW(engine::SkeletonData::Parse(deepObject, ""), engine::SkeletonFormatError);

    auto source = platform::RemoteConfigSource::Parse(deepObject);
    EXPECT_FALSE(source.values);
    EXPECT_EQ(source.error, "the source: " + why);

    test::TempDir dir;
    const auto file = dir.Path() / "deep.json";
    std::ofstream(file) << deepObject;
    EXPECT_FALSE(StrokeLog::LoadFile(file, error));
    EXPECT_EQ(error, file.string() + ": " + why);

    // Load reports the refusal through the log, so older lines are dropped before the search.
    engine::Log::ClearRecent();
    auto state = platform::RemoteConfigState::Load(file);
    EXPECT_FALSE(state.active);
    EXPECT_TRUE(engine::Log::RecentContains("Remote config state refused, starting afresh: " + file.string() + ": " + why));
}

}  // namespace
