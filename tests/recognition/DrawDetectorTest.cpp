// The drawing surface driven through the real event system and frame loop.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "../engine/ui/UiTestScene.h"
#include "GestureFixtures.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "recognition/DrawDetector.h"

namespace {

using engine::Vector2;

struct Delivery {
    std::shared_ptr<const RecognitionResult> result;
    std::vector<Vector2> pointsSeen;
};

struct DrawDetectorTest : ::testing::Test {
    DrawDetectorTest() {
        engine::Log::SetEchoToStderr(false);
        // The surface: the lower half of the screen, 1080 x 960 pixels.
        surface = &ui.Box("surface", {0, 0, 1080, 960});
        line = &surface->AddComponent<UILineRenderer>();
        recognizer = &surface->AddComponent<Recognizer>();
        recognizer->patterns = {test::Pattern("PatternCaret", {test::Line({{0, 0}, {0.5f, 1}, {1, 0}})}),
                                test::Pattern("PatternCircle", {test::Line(test::Circle(24), true)})};
        detector = &surface->AddComponent<DrawDetector>();
        detector->line = line;
        detector->recognizer = recognizer;
        detector->SetIsCanDraw(true);
        detector->OnRecognize.AddListener([this](const std::shared_ptr<const RecognitionResult>& result) {
            deliveries.push_back({result, line->Points.value_or(std::vector<Vector2>{})});
        });
        ui.world.StepFrames(1);
    }
    ~DrawDetectorTest() override { engine::Log::SetEchoToStderr(true); }

    // Presses, moves through `points` one event each, lifts at the last; all in one frame.
    void Stroke(const std::vector<Vector2>& points) {
        ui.events.InjectPointerDown(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) ui.events.InjectPointerMove(points[i]);
        ui.events.InjectPointerUp(points.back());
    }
    std::vector<Vector2> Caret() {
        std::vector<Vector2> points;
        for (int i = 0; i <= 20; ++i) {
            const float x = 200.0f + 30.0f * static_cast<float>(i);
            points.push_back({x, 100.0f + 600.0f * (1.0f - std::fabs(static_cast<float>(i) - 10.0f) / 10.0f)});
        }
        return points;
    }

    test::UiTestScene ui;
    engine::Node* surface = nullptr;
    UILineRenderer* line = nullptr;
    Recognizer* recognizer = nullptr;
    DrawDetector* detector = nullptr;
    std::vector<Delivery> deliveries;
};

TEST_F(DrawDetectorTest, RecognisedStrokeIsDeliveredNextFrameWithItsPointsThenCleared) {
    Stroke(Caret());
    ui.world.StepFrames(1);  // the input phase recognises; the result waits for the next frame
    EXPECT_TRUE(deliveries.empty());
    EXPECT_TRUE(detector->IsProcessingResult());
    ui.world.StepFrames(1);
    ASSERT_EQ(deliveries.size(), 1u);
    ASSERT_TRUE(deliveries[0].result->gesture);
    EXPECT_EQ(deliveries[0].result->gesture->name, "PatternCaret");
    // Listeners see the stroke in normalised space: the begin drag (at the first move past the
    // drag threshold), every drag, and the lift-off point.
    const auto& seen = deliveries[0].pointsSeen;
    ASSERT_EQ(seen.size(), 22u);
    EXPECT_NEAR(seen.front().x, 230.0f / 1080.0f, 1e-4f);
    EXPECT_EQ(seen[0], seen[1]);  // the move that begins the drag is also its first drag
    EXPECT_NEAR(seen.back().y, 100.0f / 960.0f, 1e-4f);
    EXPECT_EQ(seen[seen.size() - 1], seen[seen.size() - 2]);  // lift-off repeats the last drag
    EXPECT_FALSE(detector->IsProcessingResult());
    EXPECT_TRUE(line->Points && line->Points->empty());
    EXPECT_TRUE(detector->StrokePoints().points.empty());
}

TEST_F(DrawDetectorTest, TapAddsNothingAndRaisesNothing) {
    ui.events.InjectPointerDown({300, 300});
    ui.events.InjectPointerUp({300, 300});
    ui.world.StepFrames(3);
    EXPECT_TRUE(deliveries.empty());
    EXPECT_TRUE(detector->StrokePoints().points.empty());
}

TEST_F(DrawDetectorTest, BeginAndEndDragAloneMakeATwoPointStroke) {
    engine::PointerEventData begin;
    begin.position = {100, 100};
    engine::PointerEventData end;
    end.position = {500, 400};
    detector->OnBeginDrag(begin);
    detector->OnEndDrag(end);
    // Called between frames, so "the next frame" is the second one to run.
    ui.world.StepFrames(1);
    EXPECT_TRUE(deliveries.empty());
    ui.world.StepFrames(1);
    ASSERT_EQ(deliveries.size(), 1u);
    ASSERT_EQ(deliveries[0].pointsSeen.size(), 2u);
    EXPECT_NEAR(deliveries[0].pointsSeen[1].x, 500.0f / 1080.0f, 1e-4f);
}

TEST_F(DrawDetectorTest, AcceptanceIsScoreAtLeastTheThreshold) {
    detector->scoreToAccept = 0.0f;
    Stroke(Caret());
    ui.world.StepFrames(2);
    ASSERT_EQ(deliveries.size(), 1u);
    const float score = deliveries[0].result->score.score();
    ASSERT_GT(score, 0.7f);
    // The same stroke, with the threshold exactly at its score and just above it.
    detector->scoreToAccept = score;
    Stroke(Caret());
    ui.world.StepFrames(2);
    detector->scoreToAccept = std::nextafter(score, 2.0f);
    Stroke(Caret());
    ui.world.StepFrames(2);
    ASSERT_EQ(deliveries.size(), 3u);
    EXPECT_NE(deliveries[1].result, RecognitionResult::Empty());
    EXPECT_EQ(deliveries[2].result, RecognitionResult::Empty());
    // Rejected strokes are cleared too, and listeners saw them whole.
    EXPECT_FALSE(deliveries[2].pointsSeen.empty());
    EXPECT_TRUE(detector->StrokePoints().points.empty());
}

TEST_F(DrawDetectorTest, PointerEventsWhileProcessingAreIgnored) {
    Stroke(Caret());
    Stroke({{900, 900}, {950, 950}, {1000, 900}});  // arrives before the result is delivered
    ui.world.StepFrames(2);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_NEAR(deliveries[0].pointsSeen.front().x, 230.0f / 1080.0f, 1e-4f);
    ui.world.StepFrames(2);
    EXPECT_EQ(deliveries.size(), 1u);
}

TEST_F(DrawDetectorTest, DisabledSurfaceIgnoresStrokes) {
    detector->SetIsCanDraw(false);
    Stroke(Caret());
    ui.world.StepFrames(3);
    EXPECT_TRUE(deliveries.empty());
    EXPECT_TRUE(detector->StrokePoints().points.empty());
}

TEST_F(DrawDetectorTest, StrokeLeavingTheSurfaceIsClampedOnScreenButRecognisedWhole) {
    detector->scoreToAccept = 0.0f;
    std::vector<Vector2> stroke = Caret();
    for (Vector2& p : stroke) p.y += 400;  // the apex leaves the surface at the top
    Stroke(stroke);
    ui.world.StepFrames(2);
    ASSERT_EQ(deliveries.size(), 1u);
    for (const Vector2 p : deliveries[0].pointsSeen) EXPECT_LE(p.y, 1.0f);
    // Recognised from the unclamped screen positions: begin, drags, lift-off.
    GestureLine drawn;
    drawn.points.push_back(stroke[1]);
    for (std::size_t i = 1; i < stroke.size(); ++i) drawn.points.push_back(stroke[i]);
    drawn.points.push_back(stroke.back());
    const auto direct = recognizer->Recognize(test::Drawing({drawn}), true);
    EXPECT_EQ(deliveries[0].result->score.score(), direct->score.score());
}

TEST_F(DrawDetectorTest, FixedAreaRecognisesInSurfaceFractionsWithoutScaling) {
    recognizer->patterns = {test::Pattern("Low", {test::Line({{0.2f, 0.1f}, {0.8f, 0.1f}})}),
                            test::Pattern("High", {test::Line({{0.2f, 0.9f}, {0.8f, 0.9f}})})};
    detector->fixedArea = true;
    detector->scoreToAccept = 0.5f;
    Stroke({{216, 864}, {400, 864}, {600, 864}, {864, 864}});  // y = 0.9 of the surface
    ui.world.StepFrames(2);
    ASSERT_EQ(deliveries.size(), 1u);
    ASSERT_TRUE(deliveries[0].result->gesture);
    EXPECT_EQ(deliveries[0].result->gesture->name, "High");
}

TEST_F(DrawDetectorTest, TrailEffectsFollowTheAccumulatedDragTime) {
    int spawned = 0;
    detector->drawEffect = [&spawned] {
        ++spawned;
        return std::make_unique<engine::Node>("Effect");
    };
    detector->effectDelay = 1.0f;
    ui.events.InjectPointerDown({100, 100});
    // One drag event a frame for 2.5 s; the first move past the threshold begins the drag.
    for (int frame = 1; frame <= 150; ++frame) {
        ui.events.InjectPointerMove({100.0f + 5.0f * static_cast<float>(frame), 100});
        ui.world.StepFrames(1);
    }
    EXPECT_EQ(spawned, 3);  // at the begin drag, just past 1.0 s and just past 2.0 s
    ui.events.InjectPointerUp({900, 100});
    ui.world.StepFrames(2);
    EXPECT_EQ(deliveries.size(), 1u);
    // On top of the surface's UI tree, so that they are drawn, at the finger, upright.
    engine::Node* first = ui.canvasNode->Find("Effect");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Transform().position(), (engine::Vector3{110, 100, 0}));
    EXPECT_EQ(first->Transform().localEulerAngles, (engine::Vector3{0, 0, 0}));
}

TEST_F(DrawDetectorTest, FinishedParticleEffectsGoAwayAndNeverBlockTheNextStroke) {
    detector->drawEffect = [] {
        auto node = std::make_unique<engine::Node>("Sparkle");
        auto& particles = node->AddComponent<engine::ParticleSystem>();
        particles.settings.looping = false;
        particles.settings.duration = 0.1f;
        particles.settings.bursts = {{0, 5}};
        particles.settings.lifetimeMin = particles.settings.lifetimeMax = 0.2f;
        particles.playOnAwake = true;
        node->CreateChild("Glow").AddComponent<engine::Graphic>();
        return node;
    };
    const auto sparkles = [&] {
        int count = 0;
        for (const auto& child : ui.canvasNode->Children()) count += child->Name() == "Sparkle" ? 1 : 0;
        return count;
    };
    Stroke(Caret());
    ui.world.StepFrames(2);
    EXPECT_EQ(sparkles(), 1);
    // A press right on the live effect still starts a stroke on the surface.
    Stroke(Caret());
    ui.world.StepFrames(2);
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(sparkles(), 2);
    ui.world.StepSeconds(0.5);
    EXPECT_EQ(sparkles(), 0);
}

TEST_F(DrawDetectorTest, StrokeCutShortByDisablingIsNotJoinedToTheNextOne) {
    ui.events.InjectPointerDown({100, 800});
    ui.events.InjectPointerMove({150, 800});
    ui.events.InjectPointerMove({250, 800});
    ui.world.StepFrames(1);
    detector->SetIsCanDraw(false);
    ui.events.InjectPointerMove({350, 800});
    ui.events.InjectPointerUp({350, 800});
    ui.world.StepFrames(2);
    EXPECT_TRUE(deliveries.empty());
    EXPECT_EQ(detector->StrokePoints().points.size(), 3u);  // the cut stroke stays until the next

    detector->SetIsCanDraw(true);
    Stroke(Caret());
    ui.world.StepFrames(2);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].pointsSeen.size(), 22u);
    ASSERT_TRUE(deliveries[0].result->gesture);
    EXPECT_EQ(deliveries[0].result->gesture->name, "PatternCaret");
}

TEST_F(DrawDetectorTest, AFailingListenerLeavesTheOthersAndTheSurfaceWorking) {
    int later = 0;
    detector->OnRecognize.AddListener([](const auto&) { throw std::runtime_error("listener broke"); });
    detector->OnRecognize.AddListener([&later](const auto&) { ++later; });
    Stroke(Caret());
    ui.world.StepFrames(2);
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(detector->IsProcessingResult());
    EXPECT_TRUE(detector->StrokePoints().points.empty());
    Stroke(Caret());
    ui.world.StepFrames(2);
    EXPECT_EQ(later, 2);
}

// A horizontal stroke across the surface at a height that makes it score just above `target`
// against a line at half height, in the surface's fractions without scaling.
class ThresholdTest : public DrawDetectorTest, public ::testing::WithParamInterface<float> {
protected:
    std::vector<Vector2> Across(float v) const {
        std::vector<Vector2> points;
        for (int i = 0; i <= 20; ++i) points.push_back({54.0f * static_cast<float>(i), v * 960.0f});
        return points;
    }
    float ScoreAt(float v) const {
        const auto points = Across(v);
        GestureLine drawn;
        drawn.points.push_back(detector->RealToLine(points[1]));
        for (std::size_t i = 1; i < points.size(); ++i) drawn.points.push_back(detector->RealToLine(points[i]));
        drawn.points.push_back(detector->RealToLine(points.back()));
        return recognizer->Recognize(test::Drawing({drawn}), false)->score.score();
    }
};

TEST_P(ThresholdTest, ScoreJustAboveTheThresholdIsAcceptedJustBelowIsNot) {
    const float target = GetParam();
    recognizer->patterns = {test::Pattern("PatternHorizontal", {test::Line({{0, 0.5f}, {1, 0.5f}})})};
    detector->fixedArea = true;
    detector->scoreToAccept = 0.7f;
    float near = 0.5f, far = 0.95f;  // the further from half height, the lower the score
    for (int i = 0; i < 40; ++i) {
        const float mid = (near + far) / 2;
        (ScoreAt(mid) >= target ? near : far) = mid;
    }
    const float score = ScoreAt(near);
    ASSERT_GE(score, target);
    ASSERT_LT(score, target + 0.001f);
    Stroke(Across(near));
    ui.world.StepFrames(2);
    ASSERT_EQ(deliveries.size(), 1u);
    if (target >= 0.7f) {
        EXPECT_EQ(deliveries[0].result->score.score(), score);
    } else {
        EXPECT_EQ(deliveries[0].result, RecognitionResult::Empty());
    }
}

INSTANTIATE_TEST_SUITE_P(At0_7, ThresholdTest, ::testing::Values(0.7f, 0.69f));

TEST_F(DrawDetectorTest, NoRecognizerDeliversEmpty) {
    detector->recognizer = nullptr;
    Stroke(Caret());
    ui.world.StepFrames(2);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].result, RecognitionResult::Empty());
}

TEST_F(DrawDetectorTest, DeactivatedWhileProcessingComesBackReady) {
    Stroke(Caret());
    ui.world.StepFrames(1);
    surface->SetActive(false);
    ui.world.StepFrames(1);
    surface->SetActive(true);
    ui.world.StepFrames(1);
    EXPECT_FALSE(detector->IsProcessingResult());
    Stroke(Caret());
    ui.world.StepFrames(2);
    EXPECT_EQ(deliveries.size(), 1u);

    // Switching only the component off and on keeps the pending result coming.
    Stroke(Caret());
    ui.world.StepFrames(1);
    detector->SetEnabled(false);
    detector->SetEnabled(true);
    EXPECT_TRUE(detector->IsProcessingResult());
    ui.world.StepFrames(1);
    EXPECT_EQ(deliveries.size(), 2u);
}

TEST(DrawDetectorSpace, ScreenPixelsMapThroughTheScaledCanvasToFractionsOfTheSurface) {
    // A half-size window: the canvas maps its 1080 x 1920 reference units onto 540 x 960 pixels.
    test::UiTestScene ui(540, 960);
    engine::Node& surface = ui.Box("surface", {100, 200, 800, 1000});
    auto& detector = surface.AddComponent<DrawDetector>();
    ui.world.StepFrames(1);
    EXPECT_EQ(detector.RealToLine({250, 350}), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(detector.RealToLine({50, 100}), (Vector2{0, 0}));
    EXPECT_EQ(detector.RealToLine({0, 900}), (Vector2{0, 1}));
    surface.Transform().sizeDelta = {0, 1000};
    EXPECT_EQ(detector.RealToLine({250, 350}), (Vector2{0, 0.5f}));
}

TEST(DrawDetectorSettings, LineCountsAreClamped) {
    DrawDetector detector;
    detector.SetMinLines(0);
    detector.SetMaxLines(15);
    EXPECT_EQ(detector.MinLines(), 1);
    EXPECT_EQ(detector.MaxLines(), 10);
    detector.SetMinLines(5);
    detector.SetMaxLines(2);
    detector.OnValidate();
    EXPECT_EQ(detector.MaxLines(), 5);
}

TEST(RecognizerRoutine, AsyncOnALiveNodeDeliversNextFrameAndStopsWithIt) {
    test::UiTestScene ui;
    engine::Node& node = ui.Box("recognizer", {0, 0, 10, 10});
    auto& recognizer = node.AddComponent<Recognizer>();
    recognizer.patterns = {test::Pattern("Bar", {test::Line({{0, 0}, {1, 0}})})};
    int calls = 0;
    recognizer.RecognizeAsync(test::Drawing({test::Line({{0, 0}, {1, 0.1f}})}), [&](auto result) {
        ++calls;
        EXPECT_EQ(result->gesture->name, "Bar");
    });
    // Started between frames: the frame about to run is the one it started in.
    ui.world.StepFrames(1);
    EXPECT_EQ(calls, 0);
    ui.world.StepFrames(1);
    EXPECT_EQ(calls, 1);
    recognizer.RecognizeAsync(test::Drawing({test::Line({{0, 0}, {1, 0}})}), [&](auto) { ++calls; });
    node.SetActive(false);
    ui.world.StepFrames(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
