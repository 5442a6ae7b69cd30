/*
 * Checks the recogniser from the caller's side: which pattern wins, how edits to patterns are
 * noticed, how asynchronous answers arrive and how rivals compete. Where an expected score is
 * needed, it comes from LiteralRecognizer run on the same patterns. Asynchronous answers pass
 * through the dispatcher of a World and reach the callback only when that dispatcher is drained,
 * which the tests do by hand in place of a frame loop. Patterns are compared by pointer, so the
 * tests keep hold of the objects they put into the lists.
 */
#include <gtest/gtest.h>

#include "GestureFixtures.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/World.h"
#include "recognition/LiteralRecognizer.h"
#include "recognition/Recognizer.h"

namespace {

using test::Drawing;
using test::Line;
using test::Pattern;

// The echo switch is shared by the whole process, so it is turned back on after each test. The
// messages themselves are still recorded, and two tests search them.
class RecognizerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEchoToStderr(false); }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }

    // Delivers what was handed to the frame thread, as the start of a frame does.
    void DrainFrameThread() { world.Dispatcher()->Drain(); }

    // Reaches a recogniser only where a test assigns its dispatcher. Nothing drains it unless
    // DrainFrameThread is called.
    engine::World world;
};

// The recogniser may keep prepared patterns between calls, but must notice changes to points,
// flags and the list, even when the pattern object stays the same. Each step below searches first,
// so that there is something stale to reuse.
TEST_F(RecognizerTest, PreparedPatternsFollowEditsMadeInPlace) {
    Recognizer recognizer;
    const auto pattern = Pattern("Shape", {Line({{0, 0}, {1, 0}})});
    const auto other = Pattern("Other", {Line({{0, 0}, {0.5f, 1}, {1, 0}})});
    recognizer.patterns = {pattern, other};
    const GestureData caret = Drawing({Line({{0, 0}, {0.5f, 1}, {1, 0}})});
    // The bar is a poor match for a caret, so the second pattern wins while the first is unedited.
    EXPECT_EQ(recognizer.Recognize(caret)->gesture, other);
    // The same object now holds a caret shape: it must win the tie as the earlier pattern.
    pattern->gesture.lines[0]->points = {{0, 0}, {0.5f, 1}, {1, 0}};
    // Both patterns now have identical points and score alike. A tie goes to the earlier entry, so
    // the answer changes only if the edit was seen.
    EXPECT_EQ(recognizer.Recognize(caret)->gesture, pattern);
    // Flags count too, and so does the list itself.
    pattern->gesture.lines[0]->closedLine = true;
    // No pattern wins or loses visibly by this flag, so a fresh reference search supplies the
    // score that the closed line should now have.
    LiteralRecognizer literal;
    literal.patterns = recognizer.patterns;
    EXPECT_EQ(recognizer.Recognize(caret)->score.score(), literal.Recognize(caret, true)->score.score());
    // The dropped pattern must not be returned from old preparation.
    recognizer.patterns = {other};
    EXPECT_EQ(recognizer.Recognize(caret)->gesture, other);
}

// Preparation made for one scaling choice must not be used for the other.
TEST_F(RecognizerTest, ScalingChoiceIsPartOfThePreparation) {
    Recognizer recognizer;
    LiteralRecognizer literal;
    recognizer.patterns = literal.patterns = {Pattern("Bar", {Line({{0, 0}, {10, 0}})})};
    const GestureData drawing = Drawing({Line({{0, 0}, {4, 0.5f}})});
    // Going back to true matters: it catches a recogniser that prepares again on the first change
    // but then keeps the unscaled version.
    for (const bool scale : {true, false, true}) {
        EXPECT_EQ(recognizer.Recognize(drawing, scale)->score.positionDistance,
                  literal.Recognize(drawing, scale)->score.positionDistance);
    }
}

TEST_F(RecognizerTest, ReportsTheTimeTaken) {
    Recognizer recognizer;
    recognizer.patterns = {Pattern("Circle", {Line(test::Circle(30), true)})};
    const auto result = recognizer.Recognize(Drawing({Line(test::Circle(50, 1.0f))}));
    // A strictly positive time shows that the field was filled in, since an untouched result reads
    // 0. The upper bound is loose enough for slow builds.
    EXPECT_GT(result->recognitionTime, 0.0f);
    EXPECT_LT(result->recognitionTime, 5.0f);
}

// The callback must not run inside RecognizeAsync, even if the answer is ready by then. It waits
// in the dispatcher until a drain.
TEST_F(RecognizerTest, AsyncResultArrivesOnTheNextFrame) {
    Recognizer recognizer;
    const auto circle = Pattern("Circle", {Line(test::Circle(30), true)});
    recognizer.patterns = {circle};
    recognizer.answerDispatcher = world.Dispatcher();
    std::shared_ptr<RecognitionResult> delivered;
    int calls = 0;
    recognizer.RecognizeAsync(Drawing({Line(test::Circle(50, 1.0f))}), [&](std::shared_ptr<RecognitionResult> r) {
        delivered = std::move(r);
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    DrainFrameThread();
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(delivered->gesture, circle);
    // A second drain proves the answer was taken off the queue: delivered once, not once per
    // frame.
    DrainFrameThread();
    EXPECT_EQ(calls, 1);
}

// The inner block ends the recogniser's life between the request and the drain. The queued answer
// must then be dropped, or it would call back for an owner that is gone. The counter lives outside
// the block because the callback refers to it.
TEST_F(RecognizerTest, AsyncResultIsDroppedWithItsRecognizer) {
    int calls = 0;
    {
        Recognizer recognizer;
        recognizer.patterns = {Pattern("Bar", {Line({{0, 0}, {1, 0}})})};
        recognizer.answerDispatcher = world.Dispatcher();
        recognizer.RecognizeAsync(Drawing({Line({{0, 0}, {1, 0}})}), [&](auto) { ++calls; });
    }
    DrainFrameThread();
    EXPECT_EQ(calls, 0);
}

// On no node and given no frame loop, a recogniser has nowhere to answer: it says so and never
// calls back, not even through a world that happens to run.
TEST_F(RecognizerTest, AsyncWithNowhereToAnswerIsRefused) {
    // The recent log is shared between tests. Clearing it makes sure the message found below was
    // written by this one.
    engine::Log::ClearRecent();
    Recognizer recognizer;
    recognizer.patterns = {Pattern("Bar", {Line({{0, 0}, {1, 0}})})};
    int calls = 0;
    recognizer.RecognizeAsync(Drawing({Line({{0, 0}, {1, 0}})}), [&](auto) { ++calls; });
    // Drains a running world that the recogniser was not given, to show that it did not pick one
    // up by itself.
    DrainFrameThread();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(engine::Log::RecentContains("Recognizer: asynchronous recognition with no world to answer in"));
}

// The message names the winning pattern, so the name given to the pattern here is part of the
// expected text.
TEST_F(RecognizerTest, LogsTheSearchOutcome) {
    engine::Log::ClearRecent();
    Recognizer recognizer;
    recognizer.patterns = {Pattern("PatternBar", {Line({{0, 0}, {1, 0}})})};
    recognizer.Recognize(Drawing({Line({{0, 0}, {1, 0}})}));
    EXPECT_TRUE(engine::Log::RecentContains("Search Through Patterns: PatternBar"));
}

// Rivals compete in the same search; the result says when one of them won.
TEST_F(RecognizerTest, RivalsCompeteWithTheOwnPatterns) {
    const auto bar = Pattern("Bar", {Line({{0, 0}, {1, 0}})});
    const auto caret = Pattern("Caret", {Line({{0, 0}, {0.5f, 1}, {1, 0}})});
    const auto barDrawing = Drawing({Line({{0, 0}, {1, 0}})});
    const auto caretDrawing = Drawing({Line({{0, 0}, {0.5f, 1}, {1, 0}})});
    // The rows go from an empty rival list to one object in both lists. In the second, the caret
    // drawing meets an own bar and a rival caret: the caret is returned and flagged as a rival. In
    // the last, the same caret is in both lists, and the level's claim comes first, so the flag
    // stays false.
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<GesturePattern>> patterns, rivals;
        GestureData drawing;
        std::shared_ptr<GesturePattern> best;
        bool rival;
    } cases[] = {
        {"no rivals: the own pattern, however poor", {bar}, {}, caretDrawing, bar, false},
        {"a rival that matches better wins", {bar}, {caret}, caretDrawing, caret, true},
        {"an own pattern that matches better wins", {bar}, {caret}, barDrawing, bar, false},
        {"a pattern in both lists is the level's own", {caret}, {caret}, caretDrawing, caret, false},
    };
    for (const Case& c : cases) {
        Recognizer recognizer;
        recognizer.patterns = c.patterns;
        recognizer.rivals = c.rivals;
        const auto result = recognizer.Recognize(c.drawing);
        EXPECT_EQ(result->gesture, c.best) << c.what;
        EXPECT_EQ(result->rival, c.rival) << c.what;
        // The score is the one a search over both lists gives, rival or not.
        LiteralRecognizer literal;
        // Own patterns go first and rivals after them in one list. A pattern present in both is
        // then searched twice, which leaves the best score as it was.
        literal.patterns = c.patterns;
        literal.patterns.insert(literal.patterns.end(), c.rivals.begin(), c.rivals.end());
        EXPECT_FLOAT_EQ(result->score.score(), literal.Recognize(c.drawing, true)->score.score()) << c.what;
    }
}

}  // namespace
