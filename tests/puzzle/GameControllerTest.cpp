// A level played through the headless frame loop: strokes dragged through the event system onto
// the level's drawing surface, the judge's verdict observed on the scene.
#include <gtest/gtest.h>

#include <cmath>

#include "LevelFixture.h"
#include "core/ConfigGame.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "puzzle/HintObject.h"
#include "puzzle/PerfectGuy.h"
#include "puzzle/PuzzleEnviroment.h"
#include "puzzle/PuzzleJudgement.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/RecognitionExplainer.h"
#include "puzzle/SkeletonSprite.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/WinConfettiEffect.h"
#include "recognition/DrawDetector.h"

namespace {

using engine::Vector2;

// Reads the animation on track 0 of the skeleton found under the node. Each missing link, from the
// graphic to the track entry, gives an empty string, so a comparison with a name fails without a
// crash.
std::string Playing(const engine::Node& node) {
    auto* graphic = node.GetComponentInChildren<engine::SkeletonGraphic>(true);
    if (graphic == nullptr || graphic->AnimationState() == nullptr || graphic->AnimationState()->GetCurrent(0) == nullptr) return "";
    return graphic->AnimationState()->GetCurrent(0)->Animation().name;
}

// A circle of `radius` around `centre`, in screen pixels.
std::vector<Vector2> Circle(Vector2 centre, float radius) { return test::CircleStroke(centre, radius); }

class GameControllerTest : public test::LevelFixture {
protected:
    engine::Node& Node(const std::string& path) const {
        engine::Node* found = world->ActiveScene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
};

// Replays the level's own hint path as a stroke and compares the scene before and after the win:
// groups, animations, positions and the drawing lock.
TEST_F(GameControllerTest, HintPathSolvesTheLevelAndShowsTheSolvedPicture) {
    GameController& controller = Load("Level1");
    PuzzleObject& puzzle = *controller.Puzzle();
    engine::Node& guy = puzzle.PerfectGuy->GetNode();
    engine::Node& cat = Node("Level/GameController/Level1/Cat");
    engine::Node& guyMarker = *puzzle.GuyPos;
    // Both targets are copied before the stroke, so the later checks compare with where the
    // markers stood at the start, whatever the win does to the scene.
    const engine::Vector3 guyTarget = guyMarker.Transform().position();
    const engine::Vector3 catTarget = Node("Level/GameController/Level1/CatResultPos").Transform().position();

    EXPECT_TRUE(controller.IsPlaying());
    EXPECT_TRUE(controller.DrawDetector->IsCanDraw());
    EXPECT_FALSE(guyMarker.ActiveSelf());  // markers hidden while playing
    EXPECT_TRUE(puzzle.GroupPuzzle->ActiveSelf());
    EXPECT_FALSE(puzzle.GroupResult->ActiveSelf());
    EXPECT_EQ(Playing(guy), "boy_a");
    EXPECT_EQ(Playing(cat), "cat_a");

    // HintStroke gives the way-points in screen pixels. Drag returns an optional verdict, which
    // stays empty when no drawing was judged.
    auto verdict = probe->Drag(probe->HintStroke());
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->accepted);
    EXPECT_EQ(verdict->pattern, "PatternCircle");

    // Winning closes the level to further strokes in three places: the controller's state, the
    // detector's drawing flag and its recognizer reference.
    EXPECT_FALSE(controller.IsPlaying());
    EXPECT_FALSE(controller.DrawDetector->IsCanDraw());
    EXPECT_FALSE(controller.DrawDetector->recognizer);
    EXPECT_TRUE(controller.ResultSuccessCheck->ActiveSelf());
    for (const auto& confetti : controller.WinConfettiEffect->ConfettiObjects) {
        EXPECT_TRUE(confetti->ActiveSelf());
        EXPECT_TRUE(confetti->GetComponent<engine::ParticleSystem>()->IsPlaying());
    }
    EXPECT_FALSE(puzzle.GroupPuzzle->ActiveSelf());
    EXPECT_TRUE(puzzle.GroupResult->ActiveSelf());
    // Moved in world space, scaled, mirrored and in front.
    EXPECT_NEAR(guy.Transform().position().x, guyTarget.x, 0.01f);
    EXPECT_NEAR(guy.Transform().position().y, guyTarget.y, 0.01f);
    EXPECT_FLOAT_EQ(guy.Transform().localScale.x, 1.2f);
    EXPECT_FLOAT_EQ(guy.Transform().localEulerAngles.y, 180.0f);
    // The last child of a UI parent is drawn on top, so this is the check for being in front.
    EXPECT_EQ(guy.SiblingIndex(), static_cast<int>(guy.Parent()->ChildCount()) - 1);
    EXPECT_NEAR(cat.Transform().position().x, catTarget.x, 0.01f);
    EXPECT_FLOAT_EQ(cat.Transform().localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(cat.Transform().localEulerAngles.y, 0.0f);
    EXPECT_EQ(Playing(guy), "boy_b");
    EXPECT_EQ(Playing(cat), "cat_b");

    // Nothing more can be drawn.
    EXPECT_FALSE(probe->Drag(probe->HintStroke()));
    // The drag above gave no verdict and must not count as an attempt either, so the winning
    // stroke stays the only one.
    EXPECT_EQ(controller.DrawTimes(), 1);
}

TEST_F(GameControllerTest, ADifferentShapeAndTheRightShapeAwayFromTheTargetAreRejected) {
    GameController& controller = Load("Level1");
    const engine::Rect box = probe->TargetBox();

    // A horizontal line through the middle of the target: the place is right, so the rejection
    // comes from the shape.
    auto line = probe->Drag({{box.x, box.y + box.height / 2}, {box.xMax(), box.y + box.height / 2}});
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->accepted);
    EXPECT_FALSE(line->recognised);

    // The reverse case: the shape is a circle as wanted, but it is drawn around (250, 250), away
    // from the target.
    auto away = probe->Drag(Circle({250, 250}, box.width * 0.4f));
    ASSERT_TRUE(away);
    EXPECT_TRUE(away->recognised);
    EXPECT_FALSE(away->PosPassed());
    EXPECT_FALSE(away->accepted);

    EXPECT_TRUE(controller.IsPlaying());
    EXPECT_TRUE(controller.Puzzle()->GroupPuzzle->ActiveSelf());
    EXPECT_FALSE(controller.ResultSuccessCheck->ActiveSelf());
    EXPECT_EQ(controller.DrawTimes(), 2);

    // A person's own circle over the target, not the hint path, is accepted.
    auto own = probe->Drag(Circle({box.x + box.width / 2, box.y + box.height / 2}, box.width * 0.42f));
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->accepted);
}

TEST_F(GameControllerTest, TutorialLevelShowsTheHintAndHandHalfASecondAfterSetUp) {
    GameController& controller = Load("Level1");
    engine::Node& hint = controller.HintObject->GetNode();
    engine::Node& hand = *controller.TutorialHand->Hand;
    const auto waypoints = probe->HintStroke();
    // 0.4 s is still before the half second, and the 0.15 s below take it to 0.55 s, just past it.
    world->StepSeconds(0.4);
    EXPECT_FALSE(hint.ActiveSelf());
    world->StepSeconds(0.15);
    ASSERT_TRUE(hint.ActiveSelf());
    EXPECT_EQ(hint.ChildCount(), waypoints.size());
    EXPECT_TRUE(controller.TutorialHand->GetNode().ActiveSelf());
    EXPECT_NEAR(hand.Transform().position().x, waypoints.back().x, 40.0f);

    // Shown again (paid for), the dots are replaced, not added.
    controller.ShowHint();
    world->StepFrames(1);
    EXPECT_EQ(hint.ChildCount(), waypoints.size());
    EXPECT_NEAR(hint.Child(0)->Transform().position().x, waypoints[0].x, 0.01f);
    EXPECT_NEAR(hint.Child(0)->Transform().position().y, waypoints[0].y, 0.01f);

    // The hand loops: after whole laps it is back where it started.
    const engine::Vector3 start = hand.Transform().position();
    world->StepSeconds(1.5);
    // Adds up the distance in x and y: 1.5 s later the hand has to be more than 50 pixels from
    // where it was, which shows that it is moving.
    EXPECT_GT(std::fabs(hand.Transform().position().y - start.y) + std::fabs(hand.Transform().position().x - start.x), 50.0f);
}

TEST_F(GameControllerTest, DrawingBeforeTheTutorialAppearsCancelsIt) {
    GameController& controller = Load("Level1");
    // The stroke falls inside the half second before the tutorial starts. Whether it is accepted
    // doesn't matter here, only that it is judged; the further 1.0 s leaves time for a tutorial
    // that was not cancelled to appear.
    world->StepSeconds(0.2);
    const engine::Rect box = probe->TargetBox();
    ASSERT_TRUE(probe->Drag({{box.x, box.y}, {box.xMax(), box.y}}));
    world->StepSeconds(1.0);
    EXPECT_FALSE(controller.HintObject->GetNode().ActiveSelf());
    EXPECT_FALSE(controller.TutorialHand->GetNode().ActiveSelf());
}

TEST_F(GameControllerTest, LaterLevelsShowNoTutorial) {
    GameController& controller = Load("Level3");
    world->StepSeconds(1.0);
    EXPECT_FALSE(controller.HintObject->GetNode().ActiveSelf());
}

TEST_F(GameControllerTest, NightLevelWithBrightResultFadesTheOverlayOnSuccess) {
    GameController& controller = Load("Level3");  // the street theme at night, MultiScoreSize 2
    engine::Image& night = *controller.PuzzleEnviroment->ImageNight;
    EXPECT_TRUE(night.GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(controller.Puzzle()->MultiScoreSize, 2.0f);

    // Half the pole is a fair vertical line, but too short for this level's doubled size rule.
    const auto hint = probe->HintStroke();
    // Keeps the x of the first point and stops at half the height. The shape passes, so the size
    // is left to show the effect of MultiScoreSize.
    auto half = probe->Drag({hint.front(), {hint.front().x, (hint.front().y + hint.back().y) / 2}});
    ASSERT_TRUE(half);
    EXPECT_TRUE(half->recognised);
    EXPECT_EQ(half->sizeMeasure, PuzzleJudgement::SizeMeasure::Vertical);
    // The default size share of 0.3 times the level's factor 2.
    EXPECT_NEAR(half->sizeThreshold, 0.6f, 1e-6f);
    EXPECT_FALSE(half->SizePassed());

    auto full = probe->Drag(hint);
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->accepted);
    // Looks into the fade at 0.15 s, when the overlay is still active but partly transparent, and
    // again at 0.35 s, when it is switched off.
    world->StepSeconds(0.15);
    EXPECT_TRUE(night.GetNode().ActiveSelf());
    EXPECT_LT(night.color().a, 1.0f);
    world->StepSeconds(0.2);
    EXPECT_FALSE(night.GetNode().ActiveSelf());
    // The colour is put back after the fade, so the overlay does not stay transparent for its next
    // use.
    EXPECT_EQ(night.color(), engine::Color::White());

    controller.HideAll();
    EXPECT_FALSE(controller.ResultSuccessCheck->ActiveSelf());
    for (const auto& confetti : controller.WinConfettiEffect->ConfettiObjects) EXPECT_FALSE(confetti->ActiveSelf());
}

// Loads the same level under different remote settings to pin the order of precedence: a remote
// entry for the level, then remote global values, then the level file, then the defaults.
TEST_F(GameControllerTest, ThresholdsComeFromTheLevelThenFromRemoteConfiguration) {
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level5",
               R"({"base": "Prefabs/LevelPuzzle/Themes/Street",
                   "overrides": {"": {"components": [{"type": "PuzzleObject", "LevelDifficult": [60, 55, 25]}]}}})");
    struct Case {
        // Percentages by level name; {80, 50, 40} becomes the shares 0.80, 0.50 and 0.40 for
        // shape, position and size.
        std::map<std::string, std::vector<std::int32_t>> remote;
        float detector, pos, size;
        bool remoteGlobal = false;
    } cases[] = {
        {{}, 0.60f, 0.55f, 0.25f},
        {{{"Level5", {80, 50, 40}}}, 0.80f, 0.50f, 0.40f},
        {{{"Level9", {80, 50, 40}}}, 0.60f, 0.55f, 0.25f},
        {{{"Level5", {80, 50}}}, 0.60f, 0.55f, 0.25f},  // not three values: ignored
        // A remote global setting stands over the level file's own, under a remote level entry.
        {{}, 0.50f, 0.40f, 0.20f, true},
        {{{"Level5", {80, 50, 40}}}, 0.80f, 0.50f, 0.40f, true},
    };
    for (const Case& c : cases) {
        // ConfigGame is shared state that outlives a case, so each one begins from the defaults.
        // The values are set before Load because the controller takes its thresholds from them
        // there.
        ConfigGame::RestoreDefaults();
        if (c.remoteGlobal) {
            ConfigGame::ScoreDetectorDraw = 0.5f;
            ConfigGame::PercentPosDraw = 0.4f;
            ConfigGame::PercentSizeDraw = 0.2f;
            ConfigGame::HasRemoteDifficultyControl = true;
        }
        ConfigGame::LevelDifficultDic = c.remote;
        GameController& controller = Load("Level5");
        EXPECT_FLOAT_EQ(controller.ScoreDetector, c.detector);
        EXPECT_FLOAT_EQ(controller.ScorePos, c.pos);
        EXPECT_FLOAT_EQ(controller.ScoreSize, c.size);
        // The detector holds its own shape threshold, which has to agree with the controller's.
        EXPECT_FLOAT_EQ(controller.DrawDetector->scoreToAccept, c.detector);
    }
    ConfigGame::RestoreDefaults();
    GameController& global = Load("Level3");
    EXPECT_FLOAT_EQ(global.ScoreDetector, 0.7f);
    EXPECT_FLOAT_EQ(global.ScorePos, 0.65f);
    EXPECT_FLOAT_EQ(global.ScoreSize, 0.3f);
}

// A level whose target is the middle quarter of the screen: 0.25 .. 0.75 of the surface both ways.
constexpr const char* HALF_TARGET_LEVEL = R"({"base": "Prefabs/LevelPuzzle/Themes/Street",
    "overrides": {"Target": {"rect": {"position": [540, 960], "size": [540, 960]}}}})";

TEST_F(GameControllerTest, MeasuresAndTheirBoundaries) {
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level6", HALF_TARGET_LEVEL);
    GameController& controller = Load("Level6");

    // 65 of 100 points inside (the share needed by default) pass, 64 do not.
    auto shareOf = [](int inside) {
        std::vector<Vector2> points;
        for (int i = 0; i < 100; ++i) {
            const float t = static_cast<float>(i % 10) / 10.0f;
            points.push_back(i < inside ? Vector2{0.3f + 0.4f * t, 0.3f + 0.04f * static_cast<float>(i / 10)} : Vector2{0.9f, 0.9f});
        }
        return points;
    };
    EXPECT_TRUE(controller.Measure(shareOf(65), "PatternCircle").accepted);
    EXPECT_FALSE(controller.Measure(shareOf(64), "PatternCircle").accepted);

    // Size by the matched pattern's name: a straight vertical stroke 0.2 tall and without width.
    const std::vector<Vector2> stroke{{0.5f, 0.4f}, {0.5f, 0.6f}};
    // Sizes are the stroke's extent over the target's, whose sides are 0.5: 0.2 / 0.5 gives 0.4
    // for a vertical pattern, 0 / 0.5 gives 0 for a horizontal one, and the diagonals give 0.2 /
    // 0.707, about 0.28. The names show that the direction is looked for within the name, in exact
    // case, and that a name without one falls back to the diagonal.
    struct Case {
        const char* pattern;
        PuzzleJudgement::SizeMeasure measure;
        float size;
    } cases[] = {
        {"PatternVertical", PuzzleJudgement::SizeMeasure::Vertical, 0.4f},
        {"MyPatternIBeam", PuzzleJudgement::SizeMeasure::Vertical, 0.4f},
        {"PatternHorizontal", PuzzleJudgement::SizeMeasure::Horizontal, 0.0f},
        {"PatternCircle", PuzzleJudgement::SizeMeasure::Diagonal, 0.2f / std::sqrt(0.5f)},
        {"patternvertical", PuzzleJudgement::SizeMeasure::Diagonal, 0.2f / std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        const PuzzleJudgement j = controller.Measure(stroke, c.pattern);
        EXPECT_EQ(j.sizeMeasure, c.measure) << c.pattern;
        EXPECT_NEAR(j.size, c.size, 1e-5f) << c.pattern;
    }
    // The same stroke passes or fails by the pattern's name alone: 0.4 clears the limit of 0.3,
    // its diagonal share does not.
    EXPECT_TRUE(controller.Measure(stroke, "PatternVertical").accepted);
    EXPECT_FALSE(controller.Measure(stroke, "PatternCircle").accepted);  // about 0.28 < 0.3

    // A drawing without points has nothing inside the target and is rejected.
    const PuzzleJudgement empty = controller.Measure({}, "PatternCircle");
    EXPECT_EQ(empty.pos, 0.0f);
    EXPECT_FALSE(empty.accepted);
}

TEST(PuzzleJudgementTest, ATargetWithoutExtentGivesFiniteMeasuresAndRejects) {
    // A target collapsed to a point or a line: no share may be NaN or infinite, none passes.
    const std::vector<Vector2> point(4, Vector2{0.5f, 0.5f});
    // The corners of a rectangle without height. Its width of 0.6 is still usable, so it is paired
    // below with the vertical pattern, which measures against the zero height.
    const std::vector<Vector2> line{{0.2f, 0.5f}, {0.8f, 0.5f}, {0.8f, 0.5f}, {0.2f, 0.5f}};
    const std::vector<Vector2> drawn{{0.5f, 0.4f}, {0.5f, 0.6f}, {0.6f, 0.6f}};
    const std::vector<Vector2> dot{{0.5f, 0.5f}};
    struct Case {
        const std::vector<Vector2>* target;
        float diagonal;
        const std::vector<Vector2>* drawing;
        const char* pattern;
    } cases[] = {
        {&point, 0, &drawn, "PatternCircle"},      {&point, 0, &drawn, "PatternVertical"}, {&line, 0.6f, &drawn, "PatternVertical"},
        {&point, 0, &dot, "PatternHorizontal"},    {&point, 0, &dot, "PatternCircle"},     {&line, 0.6f, &dot, "PatternVertical"},
    };
    for (const Case& c : cases) {
        // Both limits are as low as 0.1, so the rejection has to come from the missing extent and
        // not from a strict threshold.
        const PuzzleJudgement j = PuzzleJudgement::Measure(*c.drawing, *c.target, c.diagonal, c.pattern, 0.1f, 0.1f);
        // isfinite is false for NaN as well as for infinities, so one test covers both 0 / 0 and a
        // positive number / 0.
        EXPECT_TRUE(std::isfinite(j.pos) && std::isfinite(j.size) && std::isfinite(j.drawnSize)) << c.pattern << " " << j.size;
        EXPECT_FALSE(j.SizePassed()) << c.pattern;
        EXPECT_FALSE(j.accepted) << c.pattern;
    }
}

TEST_F(GameControllerTest, ComingSoonEntryCannotBeDrawnOn) {
    GameController& controller = Load("LevelComingSoon");
    EXPECT_FALSE(controller.DrawDetector->IsCanDraw());
    EXPECT_FALSE(probe->Drag(Circle({540, 960}, 200)));
    EXPECT_EQ(controller.DrawTimes(), 0);
}

TEST_F(GameControllerTest, LastEntryOfARemoteOrderIsPlayedAsAPictureOnly) {
    // Level3 takes strokes in the night level test above; here it is last in the remote order, and
    // that turns it into a picture.
    ConfigGame::LevelOrderList = {"Level1", "Level3"};
    GameController& controller = Load("Level3");
    EXPECT_FALSE(controller.DrawDetector->IsCanDraw());
}

TEST_F(GameControllerTest, ExplainerSaysWhichTestDecided) {
    // Set before Load, so that the level is built with the explainer the test then looks up in the
    // world.
    SetLevelDebugUi(true);
    Load("Level1");
    world->StepFrames(1);
    auto* explainer = world->FindObjectOfType<RecognitionExplainer>();
    ASSERT_NE(explainer, nullptr);
    // The target outline (closed) and a marker per way-point are drawn over the level.
    auto* outline = explainer->GetNode().Find("Target")->GetComponent<UILineRenderer>();
    ASSERT_TRUE(outline->Points);
    // Four corners plus the first one again to close the line.
    EXPECT_EQ(outline->Points->size(), 5u);
    EXPECT_NE(explainer->GetNode().Find("HintMarker" + std::to_string(probe->HintStroke().size())), nullptr);

    const engine::Rect box = probe->TargetBox();
    ASSERT_TRUE(probe->Drag(Circle({250, 250}, box.width * 0.4f)));
    const std::string away = explainer->PanelText();
    EXPECT_NE(away.find("Rejected"), std::string::npos) << away;
    EXPECT_NE(away.find("PASS  shape PatternCircle"), std::string::npos) << away;
    // The circle lies wholly outside, hence 0%, and the needed 65% is the default position share
    // of 0.65.
    EXPECT_NE(away.find("FAIL  inside target 0% (needs 65%)"), std::string::npos) << away;

    // A rejected shape still names the best pattern and its score.
    ASSERT_TRUE(probe->Drag({{box.x, box.y + box.height / 2}, {box.xMax(), box.y + box.height / 2}}));
    const std::string line = explainer->PanelText();
    EXPECT_NE(line.find("FAIL  shape PatternCircle"), std::string::npos) << line;
    EXPECT_NE(line.find(" < 0.70"), std::string::npos) << line;
}

// A level naming a rival: the rival's shape is rejected and logged with its name, the own shape
// still wins; the same level without the rival takes what its one pattern scores well enough.
TEST_F(GameControllerTest, ARivalThatMatchesBestRejectsTheDrawing) {
    for (const bool withRival : {false, true}) {
        WriteAsset("Prefabs/LevelPuzzle/Levels/Level5",
                   std::string(R"({"base": "Prefabs/LevelPuzzle/Themes/Street",
                       "overrides": {"Recognizer": {"components": [{"type": "Recognizer", "patterns": ["PatternSquare"])") +
                       (withRival ? R"(, "rivals": ["PatternCircle"])" : "") + "}]}}}");
        GameController& controller = Load("Level5");
        // Set after Load, which sets this threshold itself. At 0.5 a circle scores well enough as
        // a square, so without a rival it is accepted; with one, the circle pattern matches better
        // and the same stroke is turned down.
        controller.DrawDetector->scoreToAccept = 0.5f;  // low enough for a circle to pass as a square
        const engine::Rect box = probe->TargetBox();
        const Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
        engine::Log::ClearRecent();
        // Sized by the shorter side: 0.4 of it as radius covers 80% of that side and stays inside
        // the target.
        auto circle = probe->Drag(Circle(centre, std::min(box.width, box.height) * 0.4f));
        ASSERT_TRUE(circle);
        EXPECT_EQ(circle->rival, withRival);
        EXPECT_EQ(circle->accepted, !withRival);
        EXPECT_EQ(circle->DecidedBy(), withRival ? PuzzleJudgement::Decider::Rival : PuzzleJudgement::Decider::None);
        EXPECT_EQ(circle->pattern, withRival ? "PatternCircle" : "PatternSquare");
        EXPECT_EQ(engine::Log::RecentContains("Rival pattern: PatternCircle"), withRival);
        // The square is drawn only in the pass with a rival, to show that naming one doesn't shut
        // out the level's own shape.
        if (!withRival) continue;
        EXPECT_EQ(circle->friendlyName, "a circle");
        const float h = std::min(box.width, box.height) * 0.4f;
        // Five points, because the first corner is repeated to close the square.
        auto square = probe->Drag({{centre.x - h, centre.y + h}, {centre.x + h, centre.y + h}, {centre.x + h, centre.y - h},
                                   {centre.x - h, centre.y - h}, {centre.x - h, centre.y + h}});
        ASSERT_TRUE(square);
        EXPECT_FALSE(square->rival);
        EXPECT_TRUE(square->accepted);
    }
}

// The judge's listeners are an event: one that throws is logged, the later ones still run and
// the win still happens.
TEST_F(GameControllerTest, AThrowingJudgeListenerStopsNeitherTheWinNorTheOtherListeners) {
    GameController& controller = Load("Level1");
    int later = 0;
    // Registered first, so an exception that escaped the event would keep the second listener from
    // running and would break off the win.
    controller.OnJudged.AddListener([](const PuzzleJudgement&) { throw std::runtime_error("listener bug"); });
    controller.OnJudged.AddListener([&later](const PuzzleJudgement&) { ++later; });
    engine::Log::ClearRecent();
    auto verdict = probe->Drag(probe->HintStroke());
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->accepted);
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(controller.IsPlaying());
    EXPECT_TRUE(controller.Puzzle()->GroupResult->ActiveSelf());
    EXPECT_TRUE(engine::Log::RecentContains("listener bug"));
}

}  // namespace
