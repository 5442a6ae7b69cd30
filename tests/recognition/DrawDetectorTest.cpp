#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTestScene.h"
#include "recognition/DrawDetector.h"
#include "recognition/GestureData.h"
#include "recognition/Recognizer.h"
#include "recognition/UILineRenderer.h"

namespace {

using engine::Vector2;
using Result = std::shared_ptr<const RecognitionResult>;

std::shared_ptr<GesturePattern> StraightPattern(std::string name, ::Vector2 from, ::Vector2 to) {
    auto pattern = std::make_shared<GesturePattern>();
    pattern->name = name;
    pattern->id = std::move(name);
    auto line = std::make_shared<GestureLine>();
    line->points = {from, to};
    pattern->gesture.lines = {line};
    return pattern;
}

// What a listener saw while `OnRecognize` ran.
struct Delivery {
    Result result;
    std::vector<Vector2> shownPoints;
    std::vector<::Vector2> stroke;
    bool processing = false;
    long long frame = 0;
};

// A drawing surface of 800 × 1000 canvas units at (100, 200) on a canvas that maps one unit to
// one pixel, with its stroke graphic stretched over it and a recogniser that knows a horizontal
// and a vertical line.
struct DrawDetectorTest : ::testing::Test {
    static constexpr engine::Rect SURFACE{100, 200, 800, 1000};

    DrawDetectorTest() {
        engine::Log::SetEchoToStderr(false);
        surface = &ui.Box("surface", SURFACE);
        surface->AddComponent<engine::Graphic>().SetColor(engine::Color::Clear());
        detector = &surface->AddComponent<DrawDetector>();
        engine::Node& lineNode = surface->CreateChild("line");
        lineNode.Transform().anchorMin = {0, 0};
        lineNode.Transform().anchorMax = {1, 1};
        lineNode.Transform().sizeDelta = {0, 0};
        shown = &lineNode.AddComponent<UILineRenderer>();
        shown->raycastTarget = false;
        detector->line = shown;

        recognizer = std::make_shared<Recognizer>();
        recognizer->patterns = {horizontal, vertical};
        detector->recognizer = recognizer;
        detector->OnRecognize.AddListener([this](const Result& result) {
            deliveries.push_back(Delivery{result, shown->Points, detector->DataLine().points,
                                          detector->IsProcessingResult(), ui.world.FrameCount()});
        });
        ui.world.StepFrames(1);
        detector->SetIsCanDraw(true);
    }

    // Presses at the first point, moves through the others and lifts at the last, all handled
    // in one frame. The drag begins at the first move past the drag threshold.
    void Stroke(const std::vector<Vector2>& path) {
        ui.events.InjectPointerDown(path.front());
        for (std::size_t i = 1; i < path.size(); ++i) ui.events.InjectPointerMove(path[i]);
        ui.events.InjectPointerUp(path.back());
        ui.world.StepFrames(1);
    }
    static std::vector<Vector2> Horizontal(float y, float fromX = 150, float toX = 850, int steps = 20) {
        std::vector<Vector2> path;
        for (int i = 0; i <= steps; ++i) path.push_back({fromX + (toX - fromX) * float(i) / float(steps), y});
        return path;
    }
    // The stroke the surface collects from `Stroke(path)`: the begin-drag point, which the same
    // move also reports as a drag, every further move, and the lift-off repeating the last.
    static std::vector<::Vector2> Collected(const std::vector<Vector2>& path) {
        std::vector<::Vector2> stroke{{path[1].x, path[1].y}};
        for (std::size_t i = 1; i < path.size(); ++i) stroke.push_back({path[i].x, path[i].y});
        stroke.push_back({path.back().x, path.back().y});
        return stroke;
    }
    // What the recogniser makes of a stroke in the surface's normalised space, unscaled.
    float FixedAreaScore(const std::vector<Vector2>& path) const {
        GestureLine normalised;
        for (const ::Vector2& p : Collected(path)) {
            const Vector2 n = detector->RealToLine({p.x, p.y});
            normalised.points.push_back({n.x, n.y});
        }
        return recognizer->Recognize(GestureData::FromLines({normalised}), false)->score.score();
    }
    static bool SamePoints(const std::vector<::Vector2>& a, const std::vector<::Vector2>& b) { return a == b; }

    test::UiTestScene ui;
    engine::Node* surface = nullptr;
    DrawDetector* detector = nullptr;
    UILineRenderer* shown = nullptr;
    std::shared_ptr<Recognizer> recognizer;
    std::shared_ptr<GesturePattern> horizontal = StraightPattern("PatternHorizontal", {0, 0.5f}, {1, 0.5f});
    std::shared_ptr<GesturePattern> vertical = StraightPattern("PatternVertical", {0.5f, 0}, {0.5f, 1});
    std::vector<Delivery> deliveries;
};

TEST_F(DrawDetectorTest, StrokeIsRecognisedOnTheNextFrameAndClearedAfterTheListenersRan) {
    const auto path = Horizontal(700);
    Stroke(path);
    const long long endFrame = ui.world.FrameCount() - 1;
    EXPECT_TRUE(deliveries.empty());
    EXPECT_TRUE(detector->IsProcessingResult());
    EXPECT_TRUE(SamePoints(detector->DataLine().points, Collected(path)));

    ui.world.StepFrames(1);
    ASSERT_EQ(deliveries.size(), 1u);
    const Delivery& d = deliveries[0];
    EXPECT_EQ(d.frame, endFrame + 1);
    EXPECT_EQ(d.result->gesture, horizontal);
    EXPECT_GT(d.result->score.score(), 0.95f);
    EXPECT_FALSE(RecognitionResult::IsEmpty(d.result));
    EXPECT_TRUE(d.processing);  // an accepted result is delivered before the guard is lifted
    // The listener sees the whole stroke in normalised space.
    ASSERT_EQ(d.shownPoints.size(), Collected(path).size());
    EXPECT_NEAR(d.shownPoints.front().x, (path[1].x - SURFACE.x) / SURFACE.width, 1e-6f);
    EXPECT_NEAR(d.shownPoints.front().y, 0.5f, 1e-6f);
    EXPECT_NEAR(d.shownPoints.back().x, (path.back().x - SURFACE.x) / SURFACE.width, 1e-6f);

    EXPECT_TRUE(shown->Points.empty());
    EXPECT_TRUE(detector->DataLine().points.empty());
    EXPECT_FALSE(detector->IsProcessingResult());
    EXPECT_EQ(shown->GetMesh().currentVertCount(), 0);

    Stroke({{500, 300}, {500, 400}, {500, 700}, {500, 1100}});
    ui.world.StepFrames(1);
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[1].result->gesture, vertical);
}

TEST_F(DrawDetectorTest, TapAddsNothingAndRaisesNothing) {
    int effects = 0;
    detector->drawEffect = [&] {
        ++effects;
        return std::make_unique<engine::Node>("Effect");
    };
    ui.events.InjectPointerDown({500, 700});
    ui.events.InjectPointerUp({500, 700});
    ui.world.StepFrames(3);
    EXPECT_TRUE(deliveries.empty());
    EXPECT_TRUE(detector->DataLine().points.empty());
    EXPECT_EQ(effects, 0);
    EXPECT_FALSE(detector->IsProcessingResult());
}

TEST_F(DrawDetectorTest, BeginAndEndAloneMakeATwoPointStroke) {
    engine::PointerEventData begin;
    begin.position = {300, 700};
    engine::PointerEventData end;
    end.position = {700, 700};
    detector->OnBeginDrag(begin);
    detector->OnEndDrag(end);
    EXPECT_TRUE(SamePoints(detector->DataLine().points, {{300, 700}, {700, 700}}));

    // Called between frames, as if early in the coming one: the result comes in the frame after.
    ui.world.StepFrames(1);
    EXPECT_TRUE(deliveries.empty());
    ui.world.StepFrames(1);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].stroke.size(), 2u);
    EXPECT_EQ(deliveries[0].result->gesture, horizontal);

    // Through the event system the shortest drag reports its first move as begin and as drag.
    Stroke({{300, 700}, {340, 700}});
    EXPECT_TRUE(SamePoints(detector->DataLine().points, {{340, 700}, {340, 700}, {340, 700}}));
}

struct ThresholdCase {
    const char* name;
    float targetScore;       // the stroke is placed to score just above this
    float scoreToAccept;     // < 0: the stroke's own score; NaN: the next float above it
    bool accepted;
};

class DrawDetectorThreshold : public DrawDetectorTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(DrawDetectorThreshold, BestScoreAtOrAboveTheThresholdIsDeliveredOtherwiseEmpty) {
    const ThresholdCase& c = GetParam();
    recognizer->patterns = {horizontal};
    detector->fixedArea = true;
    // The further the stroke lies from the pattern's line, the lower its score: find the offset
    // at which it just reaches the target.
    float near = 0.0f, far = 0.45f;
    for (int i = 0; i < 40; ++i) {
        const float mid = (near + far) / 2;
        (FixedAreaScore(Horizontal(SURFACE.y + (0.5f + mid) * SURFACE.height)) >= c.targetScore ? near : far) = mid;
    }
    const auto path = Horizontal(SURFACE.y + (0.5f + near) * SURFACE.height);
    const float score = FixedAreaScore(path);
    ASSERT_GE(score, c.targetScore);
    ASSERT_LT(score, c.targetScore + 0.001f);
    detector->scoreToAccept = c.scoreToAccept < 0      ? score
                              : std::isnan(c.scoreToAccept) ? std::nextafter(score, 2.0f)
                                                            : c.scoreToAccept;

    Stroke(path);
    ui.world.StepFrames(1);
    ASSERT_EQ(deliveries.size(), 1u);
    const Result& result = deliveries[0].result;
    if (c.accepted) {
        EXPECT_EQ(result->gesture, horizontal);
        EXPECT_EQ(result->score.score(), score);
    } else {
        EXPECT_TRUE(RecognitionResult::IsEmpty(result));
        EXPECT_FALSE(deliveries[0].processing);  // a rejection lifts the guard first
    }
    EXPECT_TRUE(detector->DataLine().points.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Scores, DrawDetectorThreshold,
    ::testing::Values(ThresholdCase{"JustAbove0_7At0_7", 0.7f, 0.7f, true},
                      ThresholdCase{"About0_69At0_7", 0.69f, 0.7f, false},
                      ThresholdCase{"ExactlyTheThreshold", 0.75f, -1.0f, true},
                      ThresholdCase{"OneStepBelowTheThreshold", 0.75f, NAN, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawDetectorTest, StrokeBeyondTheSurfaceIsClampedOnScreenButRecognisedAsDrawn) {
    for (const bool fixedArea : {false, true}) {
        SCOPED_TRACE(fixedArea);
        deliveries.clear();
        detector->fixedArea = fixedArea;
        detector->scoreToAccept = 0;
        Stroke({{500, 300}, {500, 400}, {700, 700}, {1000, 1400}});
        ui.world.StepFrames(1);
        ASSERT_EQ(deliveries.size(), 1u);
        const Delivery& d = deliveries[0];
        EXPECT_EQ(d.shownPoints.back(), (Vector2{1, 1}));
        EXPECT_EQ(d.stroke.back().x, 1000.0f);

        GestureLine judged;
        for (const ::Vector2& p : d.stroke) {
            const Vector2 n = detector->RealToLine({p.x, p.y});
            judged.points.push_back(fixedArea ? ::Vector2{n.x, n.y} : p);
        }
        const auto expected = recognizer->Recognize(GestureData::FromLines({judged}), !fixedArea);
        EXPECT_EQ(d.result->gesture, expected->gesture);
        EXPECT_EQ(d.result->score.score(), expected->score.score());
    }
}

TEST_F(DrawDetectorTest, EventsWhileProcessingAddNoPointsAndSpawnNoEffects) {
    int effects = 0;
    detector->drawEffect = [&] {
        ++effects;
        return std::make_unique<engine::Node>("Effect");
    };
    const auto first = Horizontal(700);
    Stroke(first);
    const int effectsOfFirst = effects;
    EXPECT_EQ(effectsOfFirst, 1);

    // Handled in the input phase of the frame that delivers the first result.
    Stroke({{500, 300}, {500, 400}, {500, 1100}});
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_TRUE(SamePoints(deliveries[0].stroke, Collected(first)));
    EXPECT_EQ(effects, effectsOfFirst);
    EXPECT_TRUE(detector->DataLine().points.empty());
    ui.world.StepFrames(3);
    EXPECT_EQ(deliveries.size(), 1u);

    Stroke({{500, 300}, {500, 400}, {500, 1100}});
    ui.world.StepFrames(1);
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[1].result->gesture, vertical);
}

TEST_F(DrawDetectorTest, TrailEffectsFollowAccumulatedDragTime) {
    std::vector<double> spawnedAt;
    detector->drawEffect = [&] {
        spawnedAt.push_back(engine::Time::Now());
        return std::make_unique<engine::Node>("Effect");
    };
    // One move per frame for 2.5 s; the second move passes the drag threshold and begins the drag.
    ui.events.InjectPointerDown({120, 700});
    for (int frame = 1; frame <= 150; ++frame) {
        ui.events.InjectPointerMove({120.0f + 5.0f * float(frame), 700});
        ui.world.StepFrames(1);
    }
    ui.events.InjectPointerUp({870, 700});
    ui.world.StepFrames(2);

    ASSERT_EQ(spawnedAt.size(), 3u);
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(spawnedAt[1] - spawnedAt[0], 1.0, 1.5 * frame);
    EXPECT_NEAR(spawnedAt[2] - spawnedAt[0], 2.0, 1.5 * frame);
    EXPECT_GT(spawnedAt[1] - spawnedAt[0], 1.0 - frame / 2);

    // Spawned on top of the surface's UI tree at the finger's world position (the camera maps
    // screen to world one to one), upright.
    std::vector<engine::Node*> effects;
    for (const auto& child : ui.canvasNode->Children()) {
        if (child->Name() == "Effect") effects.push_back(child.get());
    }
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0]->Transform().position(), (engine::Vector3{130, 700, 0}));
    EXPECT_EQ(effects[0]->Transform().localEulerAngles, (engine::Vector3{0, 0, 0}));
}

TEST_F(DrawDetectorTest, FinishedParticleEffectsGoAwayAndNeverBlockTheNextStroke) {
    detector->drawEffect = [] {
        auto node = std::make_unique<engine::Node>("Sparkle");
        auto& particles = node->AddComponent<engine::ParticleSystem>();
        particles.settings.looping = false;
        particles.settings.duration = 0.1f;
        particles.settings.bursts = {{0, 5}};
        particles.settings.lifetimeMin = particles.settings.lifetimeMax = 0.2f;
        particles.settings.sizeMin = particles.settings.sizeMax = 200;
        particles.playOnAwake = true;
        node->CreateChild("Glow").AddComponent<engine::Graphic>();
        return node;
    };
    const auto sparkles = [&] {
        int count = 0;
        for (const auto& child : ui.canvasNode->Children()) count += child->Name() == "Sparkle" ? 1 : 0;
        return count;
    };
    Stroke(Horizontal(700));
    ui.world.StepFrames(1);
    EXPECT_EQ(sparkles(), 1);
    // A press right on the live effect still starts a stroke on the surface.
    Stroke(Horizontal(700));
    ui.world.StepFrames(1);
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(sparkles(), 2);

    ui.world.StepSeconds(0.5);
    EXPECT_EQ(sparkles(), 0);
}

TEST_F(DrawDetectorTest, StrokeInterruptedByDisablingIsNotJoinedToTheNextOne) {
    ui.events.InjectPointerDown({150, 700});
    ui.events.InjectPointerMove({200, 700});
    ui.events.InjectPointerMove({300, 700});
    ui.world.StepFrames(1);
    detector->SetIsCanDraw(false);
    ui.events.InjectPointerMove({400, 700});
    ui.events.InjectPointerUp({400, 700});
    ui.world.StepFrames(2);
    EXPECT_TRUE(deliveries.empty());
    EXPECT_EQ(detector->DataLine().points.size(), 3u);  // the partial stroke stays until the next

    detector->SetIsCanDraw(true);
    const std::vector<Vector2> path{{500, 300}, {500, 400}, {500, 1100}};
    Stroke(path);
    ui.world.StepFrames(1);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_TRUE(SamePoints(deliveries[0].stroke, Collected(path)));
    EXPECT_EQ(deliveries[0].result->gesture, vertical);
}

TEST_F(DrawDetectorTest, SurfaceHiddenWhileProcessingIsReadyWhenShownAgain) {
    Stroke(Horizontal(700));
    surface->SetActive(false);
    ui.world.StepFrames(2);
    EXPECT_TRUE(deliveries.empty());
    surface->SetActive(true);
    EXPECT_FALSE(detector->IsProcessingResult());
    EXPECT_TRUE(detector->DataLine().points.empty());

    Stroke(Horizontal(700));
    ui.world.StepFrames(1);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].result->gesture, horizontal);

    // Switching only the component off and on leaves a pending result to arrive as usual.
    Stroke(Horizontal(700));
    detector->SetEnabled(false);
    detector->SetEnabled(true);
    EXPECT_TRUE(detector->IsProcessingResult());
    ui.world.StepFrames(1);
    EXPECT_EQ(deliveries.size(), 2u);
}

TEST_F(DrawDetectorTest, WithoutRecognizerOrWithAFailingListenerTheSurfaceStaysUsable) {
    detector->recognizer.reset();
    int later = 0;
    detector->OnRecognize.AddListener([](const Result&) { throw std::runtime_error("listener broke"); });
    detector->OnRecognize.AddListener([&](const Result&) { ++later; });
    Stroke(Horizontal(700));
    ui.world.StepFrames(1);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_TRUE(RecognitionResult::IsEmpty(deliveries[0].result));
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(detector->IsProcessingResult());
    EXPECT_TRUE(detector->DataLine().points.empty());
}

TEST(DrawDetectorSpace, ScreenPixelsMapThroughTheScaledCanvasToFractionsOfTheSurface) {
    // A half-size window: the canvas maps its 1080 × 1920 reference units onto 540 × 960 pixels.
    test::UiTestScene ui(540, 960);
    engine::Node& surface = ui.Box("surface", {100, 200, 800, 1000});
    auto& detector = surface.AddComponent<DrawDetector>();
    ui.world.StepFrames(1);
    EXPECT_EQ(detector.RealToLine({250, 350}), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(detector.RealToLine({50, 100}), (Vector2{0, 0}));
    EXPECT_EQ(detector.RealToLine({450, 600}), (Vector2{1, 1}));
    EXPECT_EQ(detector.RealToLine({0, 900}), (Vector2{0, 1}));

    surface.Transform().sizeDelta = {0, 1000};
    EXPECT_EQ(detector.RealToLine({250, 350}), (Vector2{0, 0.5f}));
}

TEST(DrawDetectorSettings, LineCountsStayWithinOneToTen) {
    DrawDetector detector;
    detector.SetMinLines(0);
    detector.SetMaxLines(15);
    EXPECT_EQ(detector.minLines, 1);
    EXPECT_EQ(detector.maxLines, 10);
    detector.SetMinLines(4);
    detector.SetMaxLines(2);
    detector.OnValidate();
    EXPECT_EQ(detector.maxLines, 4);
}

}  // namespace
