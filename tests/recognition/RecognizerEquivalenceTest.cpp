// The production recogniser prunes and caches; these tests hold it to the reference search,
// bit for bit, on random strokes and on strokes drawn by people.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "GestureFixtures.h"
#include "engine/Log.h"
#include "recognition/LiteralRecognizer.h"
#include "recognition/PatternLoader.h"
#include "recognition/Recognizer.h"
#include "recognition/ShiftBlock.h"
#include "recognition/StrokeLog.h"

namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The gesture check compares pointers, so both recognisers must hold the same pattern objects, not
// equal copies. The time taken is left out, as it differs from run to run.
void ExpectSameResult(const RecognitionResult& literal, const RecognitionResult& fast, const std::string& what) {
    EXPECT_EQ(literal.gesture, fast.gesture) << what;
    EXPECT_TRUE(SameBits(literal.score.positionDistance, fast.score.positionDistance))
        << what << ": " << literal.score.positionDistance << " vs " << fast.score.positionDistance;
    EXPECT_TRUE(SameBits(literal.score.curvatureDistance, fast.score.curvatureDistance))
        << what << ": " << literal.score.curvatureDistance << " vs " << fast.score.curvatureDistance;
    EXPECT_TRUE(SameBits(literal.score.angleDistance, fast.score.angleDistance))
        << what << ": " << literal.score.angleDistance << " vs " << fast.score.angleDistance;
    EXPECT_TRUE(SameBits(literal.score.score(), fast.score.score())) << what;
}

// Keeps hundreds of searches from flooding the output. The log settings are static and outlive a
// test, so TearDown puts back the debug level and the echo for whatever runs next in the process.
class QuietLog : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    }
    void TearDown() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
        engine::Log::SetEchoToStderr(true);
    }
};

// A small library with every kind of line: closed and open, one and several lines, fixed and
// free order and direction, and two shapes close enough to compete.
std::vector<std::shared_ptr<GesturePattern>> MixedLibrary() {
    using test::Line;
    using test::Pattern;
    // Order matters here: indexes 0 to 4 are the one-line patterns, and the near-copy test picks
    // its sources by index from that range. The last three need two or three lines. Add new
    // multi-line patterns at the end.
    return {
        Pattern("Circle", {Line(test::Circle(24), true)}),
        Pattern("Square", {Line({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true)}, false, true),
        Pattern("Check", {Line({{0, 0.5f}, {0.35f, 0}, {1, 1}})}),
        Pattern("Zigzag", {Line({{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}})}, false, true),
        Pattern("Line", {Line({{0, 0}, {1, 0}})}),
        Pattern("Cross", {Line({{0, 0}, {1, 1}}), Line({{0, 1}, {1, 0}})}),
        Pattern("CrossOrdered", {Line({{0, 0}, {1, 1}}), Line({{1, 0}, {0, 1}})}, true, false),
        Pattern("Triple", {Line({{0, 0}, {1, 0}}), Line(test::Circle(12), true), Line({{0, 0}, {0, 1}})}),
    };
}

// The searches compared here run on one thread: the thread sanitizer has nothing to look at in
// them, and they are its build's longest tests by far. The plain and address builds run them.
class SearchEquivalence : public QuietLog {
protected:
    // The base SetUp comes first because TearDown runs even for a skipped test and undoes what it
    // did. A skip raised in SetUp also keeps the test body from running.
    void SetUp() override {
        QuietLog::SetUp();
#if defined(__SANITIZE_THREAD__)
        GTEST_SKIP() << "one-thread search: checked in the plain and address-sanitizer builds";
#endif
    }
};

// The parameter is the seed of the random strokes, so a failing shard can be repeated on its own.
class RandomEquivalence : public SearchEquivalence, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomEquivalence, FastEqualsLiteralOnRandomStrokes) {
    LiteralRecognizer literal;
    Recognizer fast;
    // One assignment gives both recognisers the same shared patterns, which the pointer comparison
    // of results relies on.
    literal.patterns = fast.patterns = MixedLibrary();
    test::RandomStrokes random(GetParam());
    for (int n = 0; n < 250; ++n) {
        // Most drawings have one line, like most of the library. The rest have two or three, so
        // that Cross, CrossOrdered and Triple get drawings with their own number of lines.
        const int lineCount = random.Int(0, 5) == 0 ? random.Int(2, 3) : 1;
        const GestureData drawing = random.Data(lineCount);
        // Scaling is mixed within one run on the same recogniser, so anything it keeps from a
        // search with the other choice would show up as a difference.
        const bool scale = random.Int(0, 4) != 0;
        const auto expected = literal.Recognize(drawing, scale);
        const auto actual = fast.Recognize(drawing, scale);
        ExpectSameResult(*expected, *actual, "stroke " + std::to_string(n) + " of seed " + std::to_string(GetParam()));
        // Stops at the first mismatch. Its message names the stroke and the seed, which is enough
        // to reproduce it.
        if (HasFailure()) return;
    }
}

// Eight shards of 250 strokes, so that they run side by side under ctest -j.
INSTANTIATE_TEST_SUITE_P(Shards, RandomEquivalence, ::testing::Range(1u, 9u));

// Derives from QuietLog directly and so is not skipped under the thread sanitizer, unlike the
// larger random runs.
TEST_F(QuietLog, OneStartAtATimeGivesTheSameResults) {
    // Builds for processors without the side-by-side kernel take this path.
    ShiftBlock::SetEnabled(false);
    LiteralRecognizer literal;
    Recognizer fast;
    literal.patterns = fast.patterns = MixedLibrary();
    test::RandomStrokes random(1234);
    // The failure check sits in the loop condition instead of an early return, so control still
    // reaches the line after the loop that turns the kernel back on.
    for (int n = 0; n < 150 && !HasFailure(); ++n) {
        const GestureData drawing = random.Data(random.Int(0, 5) == 0 ? 2 : 1);
        ExpectSameResult(*literal.Recognize(drawing, true), *fast.Recognize(drawing, true), "stroke " + std::to_string(n));
    }
    // The switch is static: left off, it would move later tests in this process onto the slower
    // path as well.
    ShiftBlock::SetEnabled(true);
}

TEST_F(QuietLog, FastEqualsLiteralOnNearCopiesOfItsPatterns) {
    // Strokes close to a pattern exercise the comparisons that survive pruning longest.
    LiteralRecognizer literal;
    Recognizer fast;
    literal.patterns = fast.patterns = MixedLibrary();
    test::RandomStrokes random(99);
    for (int n = 0; n < 200; ++n) {
        const auto& source = literal.patterns[static_cast<std::size_t>(random.Int(0, 4))]->gesture;
        std::vector<GestureLine> lines;
        for (const auto& line : source.lines) {
            // Copies the line before changing it. The pattern holds its lines through pointers,
            // and jittering them in place would alter the very library both recognisers search.
            GestureLine copy = *line;
            for (Vector2& p : copy.points) p = p + Vector2{random.Real(-0.05f, 0.05f), random.Real(-0.05f, 0.05f)};
            // Drawing backwards reaches the direction handling, both for patterns that accept
            // either direction and for those that do not.
            if (random.Int(0, 1) == 0) std::reverse(copy.points.begin(), copy.points.end());
            // A closed line has no natural start, so the copy begins at some other point. Rotating
            // the square by 1 gives (1,0), (1,1), (0,1), (0,0): the same outline from the next
            // corner. Stopping at size - 1 keeps the new start a real point.
            if (copy.closedLine) std::rotate(copy.points.begin(), copy.points.begin() + random.Int(0, static_cast<int>(copy.points.size()) - 1), copy.points.end());
            lines.push_back(copy);
        }
        const GestureData drawing = test::Drawing(lines);
        ExpectSameResult(*literal.Recognize(drawing, true), *fast.Recognize(drawing, true), "near copy " + std::to_string(n));
        if (HasFailure()) return;
    }
}

// Only picks a folder and does not promise that it exists; the caller checks for the file. An
// empty variable counts as unset.
std::filesystem::path SharedStrokeFolder() {
    // SKETCHFILL_SHARED_DATA names the shared data folder (or the stroke folder itself).
    if (const char* shared = std::getenv("SKETCHFILL_SHARED_DATA"); shared && *shared) {
        const std::filesystem::path folder(shared);
        // A "unistroke" folder inside the named one wins; without it, the named folder is taken to
        // hold the stroke files itself.
        return std::filesystem::is_directory(folder / "unistroke") ? folder / "unistroke" : folder;
    }
    return std::filesystem::path(SKETCHFILL_SOURCE_DIR) / ".." / "shared" / "data" / "unistroke";
}

// The parameter is the number in the subject's file name, so each subject is a separate test.
class PeopleEquivalence : public SearchEquivalence, public ::testing::WithParamInterface<int> {};

TEST_P(PeopleEquivalence, FastEqualsLiteralOnStrokesDrawnByPeople) {
    // The fixed "s0" prefix fits one-digit numbers only: 2 becomes s02.json, while 10 would become
    // s010.json.
    const std::filesystem::path file = SharedStrokeFolder() / ("s0" + std::to_string(GetParam()) + ".json");
    // Absent data skips the test, but a file that exists and does not load fails it below. A
    // checkout without the shared folder can thus still pass.
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no shared stroke data at " << file;
    std::string error;
    const auto strokes = StrokeLog::LoadFile(file, error);
    ASSERT_TRUE(strokes) << error;
    LiteralRecognizer literal;
    Recognizer fast;
    for (const char* name : {"PatternCircle", "PatternRectangle", "PatternStar", "PatternCheck", "PatternCaret",
                             "PatternZigzag", "PatternSpiral"}) {
        const auto pattern =
            PatternLoader::LoadFile(std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets" / "patterns" / (std::string(name) + ".json"));
        ASSERT_TRUE(pattern) << name;
        literal.patterns.push_back(pattern);
    }
    // Copies the pointers, not the patterns, so both recognisers answer with identical objects.
    fast.patterns = literal.patterns;
    for (std::size_t n = 0; n < strokes->size(); ++n) {
        const GestureData drawing = StrokeLog::ToDrawing((*strokes)[n]);
        ExpectSameResult(*literal.Recognize(drawing, true), *fast.Recognize(drawing, true),
                         file.filename().string() + " stroke " + std::to_string(n));
        if (HasFailure()) return;
    }
}

// The end of the range is excluded, so this runs subjects 2 to 8.
INSTANTIATE_TEST_SUITE_P(Subjects, PeopleEquivalence, ::testing::Range(2, 9));

}  // namespace
