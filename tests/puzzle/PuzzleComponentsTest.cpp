// The puzzle object, characters, hints and dressing on their own, in a headless world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../engine/ui/UiTestScene.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/Image.h"
#include "puzzle/DrawRect.h"
#include "puzzle/HandPointHint.h"
#include "puzzle/LevelBase.h"
#include "puzzle/PuzzleComponentFactories.h"
#include "puzzle/PuzzleEnviroment.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/SkeletonSprite.h"
#include "puzzle/TutorialHand.h"
#include "puzzle/WinConfettiEffect.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Names the animation on track 0 of the skeleton graphic found on the node or below it. A missing
// graphic, state or track entry gives an empty string, so a comparison with a real name fails
// instead of dereferencing null.
std::string Playing(const engine::Node& node) {
    auto* graphic = node.GetComponentInChildren<engine::SkeletonGraphic>(true);
    const auto* entry = graphic && graphic->AnimationState() ? graphic->AnimationState()->GetCurrent(0) : nullptr;
    return entry ? entry->Animation().name : "";
}

// GoogleTest builds a new fixture for each test, so each one gets its own world. The factories are
// registered before a test builds a template, because the JSON refers to components by type name.
// Log echo is silenced for the test's lifetime and restored afterwards; messages can still be
// checked through the recent log.
struct PuzzleComponentsTest : ::testing::Test {
    PuzzleComponentsTest() {
        engine::Log::SetEchoToStderr(false);
        RegisterPuzzleComponentFactories();
    }
    ~PuzzleComponentsTest() override { engine::Log::SetEchoToStderr(true); }

    // Builds a tree from template JSON under the canvas and lets it start.
    engine::Node& Add(const std::string& root) {
        // The caller passes just the root node's JSON, and the wrapper makes it a whole template.
        // The frame stepped after attaching the tree lets its components start, so tests see the
        // started state.
        auto built = engine::TemplateLoader::BuildText(R"({"root": )" + root + "}", "test.json");
        EXPECT_TRUE(built.root) << built.error;
        engine::Node& node = ui.canvasNode->AddChild(std::move(built.root));
        ui.world.StepFrames(1);
        return node;
    }

    test::UiTestScene ui;
};

// A, B and C cover different result cases. A names no result animation and goes to a marker of
// scale 2; B asks for an animation its skeleton lacks and goes to a marker without a scale; C has
// no marker and just changes animation and order. Other carries no sprite, so it must end up
// behind all three.
constexpr const char* SPRITES = R"({"name": "P", "components": [{"type": "PuzzleObject", "CharacterOnFront": "Tuesday",
    "IsChangeScale": true, "IsChangePos": true,
    "resultTransforms": [{"sources": "A", "transform": "MarkA"}, {"sources": "B", "transform": "MarkB"}]}],
  "children": [
    {"name": "A", "components": [{"type": "SkeletonGraphic", "skeleton": "skeletons/cat"}, {"type": "SkeletonSprite"}]},
    {"name": "B", "rect": {"scale": [0.5, 0.5]}, "components": [{"type": "SkeletonGraphic", "skeleton": "skeletons/cat"}, {"type": "SkeletonSprite", "animationResult": "nope"}]},
    {"name": "C", "components": [{"type": "SkeletonGraphic", "skeleton": "skeletons/boy"}, {"type": "SkeletonSprite", "animationResult": "wave"}]},
    {"name": "Other"},
    {"name": "MarkA", "rect": {"position": [100, 50], "scale": [2, 2]}},
    {"name": "MarkB", "rect": {"position": [-100, 50]}}]})";

TEST_F(PuzzleComponentsTest, ResultMovesScalesAndOrdersSkeletonSprites) {
    engine::Node& root = Add(SPRITES);
    auto& puzzle = *root.GetComponent<PuzzleObject>();
    ASSERT_EQ(puzzle.skeletonSprites.size(), 3u);
    ASSERT_EQ(puzzle.resultTransforms.size(), 2u);
    engine::Node& a = *root.Find("A");
    engine::Node& b = *root.Find("B");
    engine::Node& c = *root.Find("C");
    EXPECT_EQ(Playing(c), "boy_a");

    // The results are checked without stepping a frame, so moving, scaling, reordering and
    // switching animations must all happen within this call.
    puzzle.ShowResult();
    EXPECT_EQ(a.Transform().position(), root.Find("MarkA")->Transform().position());
    EXPECT_EQ(b.Transform().position(), root.Find("MarkB")->Transform().position());
    EXPECT_FLOAT_EQ(a.Transform().localScale.x, 2);
    EXPECT_FLOAT_EQ(b.Transform().localScale.x, 0.5f);  // a marker of scale 1 keeps the sprite's own
    // Tuesday: every sprite to the front in array order, the last one on top.
    EXPECT_EQ(c.SiblingIndex(), static_cast<int>(root.ChildCount()) - 1);
    EXPECT_EQ(b.SiblingIndex(), static_cast<int>(root.ChildCount()) - 2);
    EXPECT_EQ(Playing(a), "cat_b");
    EXPECT_EQ(Playing(b), "cat_a");  // an animation the skeleton lacks: logged, the old one goes on
    EXPECT_TRUE(engine::Log::RecentContains("nope"));
    EXPECT_EQ(Playing(c), "wave");

    // Init again restarts the start animations and the puzzle state.
    puzzle.Init();
    // A second call in a row must be harmless and leave the same start state.
    puzzle.Init();
    EXPECT_EQ(Playing(a), "cat_a");
    EXPECT_EQ(Playing(c), "boy_a");
}

TEST_F(PuzzleComponentsTest, WithoutChangePosMarkersStayAndNothingMoves) {
    // The template names a marker in GuyPos but leaves out IsChangePos, so the marker's offset of
    // 300 and scale of 3 must have no effect on the character.
    engine::Node& root = Add(R"({"name": "P", "components": [{"type": "PuzzleObject", "GuyPos": "Mark", "GuyFlip": false}],
      "children": [{"name": "Guy", "components": [{"type": "SkeletonGraphic", "skeleton": "skeletons/boy"}, {"type": "PerfectGuy"}]},
                   {"name": "Mark", "rect": {"position": [300, 0], "scale": [3, 3]}}]})");
    auto& puzzle = *root.GetComponent<PuzzleObject>();
    EXPECT_TRUE(root.Find("Mark")->ActiveSelf());
    const Vector3 before = root.Find("Guy")->Transform().position();
    puzzle.ShowResult();
    EXPECT_EQ(root.Find("Guy")->Transform().position(), before);
    EXPECT_FLOAT_EQ(root.Find("Guy")->Transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(root.Find("Guy")->Transform().localEulerAngles.y, 0);
}

TEST_F(PuzzleComponentsTest, CharacterBaseNamesDropEveryAMarker) {
    EXPECT_EQ(SkeletonSprite::BaseName("boy_a"), "boy");
    // Both occurrences of the marker go: "cat" + "ttack" + nothing.
    EXPECT_EQ(SkeletonSprite::BaseName("cat_attack_a"), "catttack");  // hence no "_a" inside a base name
    EXPECT_EQ(SkeletonSprite::BaseName("walk"), "walk");
}

TEST_F(PuzzleComponentsTest, DrawRectCornersFollowTheRectanglesOwnFrame) {
    // The quarter turn tells the rectangle's own corners from an axis-aligned box. Such a box
    // would be 100 wide and 200 high, so the first distance below would be 200 instead of 100.
    engine::Node& root = Add(R"({"name": "R", "rect": {"anchor": [0, 0], "position": [500, 500], "size": [200, 100], "rotation": 90},
      "components": [{"type": "DrawRect"}]})");
    const auto corners = root.GetComponent<DrawRect>()->ListPoints();
    ASSERT_EQ(corners.size(), 4u);
    auto distance = [](Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    // Lower-left → upper-left is the rectangle's height, upper-left → upper-right its width, now
    // running up and down the screen.
    EXPECT_NEAR(distance(corners[0], corners[1]), 100, 0.01f);
    EXPECT_NEAR(distance(corners[1], corners[2]), 200, 0.01f);
    EXPECT_NEAR(std::fabs(corners[1].x - corners[2].x), 0, 0.01f);
    EXPECT_NEAR(std::fabs(corners[1].y - corners[2].y), 200, 0.01f);
    EXPECT_FALSE(root.ActiveSelf());  // hidden in play
}

TEST_F(PuzzleComponentsTest, ResultTransformEntriesAreCheckedLikeAnyField) {
    // An entry carrying the loader's own bookkeeping names, or a wrong field, is refused with its
    // place, never read as bookkeeping.
    const struct {
        const char* entry;
        const char* where;
    } cases[] = {
        {R"({"$at": {"sources": []}, "sources": 5, "transform": "M"})", "/root/components/0/resultTransforms/0/$at"},
        {R"({"$file": 5, "sources": "A", "transform": "M"})", "/root/components/0/resultTransforms/0/$file"},
        {R"({"sources": 5, "transform": "M"})", "/root/components/0/resultTransforms/0/sources"},
    };
    for (const auto& c : cases) {
        auto built = engine::TemplateLoader::BuildText(
            std::string(R"({"root": {"name": "P", "components": [{"type": "PuzzleObject", "resultTransforms": [)") + c.entry +
                R"(]}], "children": [{"name": "A"}, {"name": "M"}]}})",
            "t.json");
        EXPECT_FALSE(built.root) << c.entry;
        // Matches the template name and the path to the offending field, and leaves the wording of
        // the reason open.
        EXPECT_NE(built.error.find(std::string("Template t.json: ") + c.where + ": "), std::string::npos) << built.error;
    }
}

TEST_F(PuzzleComponentsTest, TutorialHandLoopsBackThroughTheWayPoints) {
    engine::Node& node = ui.Box("Tutorial", {0, 0, 1080, 1920});
    engine::Node& hand = node.CreateChild("Hand");
    auto& tutorial = node.AddComponent<TutorialHand>();
    // The hand is assigned before the first frame, so it is in place when the component starts.
    tutorial.Hand = &hand;
    ui.world.StepFrames(1);
    const std::vector<Vector2> abc{{100, 100}, {500, 100}, {500, 500}};
    tutorial.ShowTutorial(abc);
    EXPECT_EQ(hand.Transform().position(), (Vector3{500, 500, 0}));  // at C
    // C → B → A → C in 3 s, again and again.
    auto distance = [&](Vector2 p) { return std::hypot(hand.Transform().position().x - p.x, hand.Transform().position().y - p.y); };
    // A frame rarely lands exactly on a way point, so the closest approach is recorded. The closed
    // path is about 400 + 400 + 566 pixels in 180 frames, on average 7.6 pixels a frame, which a
    // limit of 10 allows for.
    float nearestB = 1e9f, nearestA = 1e9f;
    for (int frame = 0; frame < 180; ++frame) {
        ui.world.StepFrames(1);
        nearestB = std::min(nearestB, distance(abc[1]));
        nearestA = std::min(nearestA, distance(abc[0]));
    }
    EXPECT_LT(nearestB, 10.0f);
    EXPECT_LT(nearestA, 10.0f);
    EXPECT_LT(distance(abc[2]), 1.0f);
    ui.world.StepSeconds(0.5);
    EXPECT_GT(distance(abc[2]), 50.0f);  // on its next lap

    // A single point leaves nothing to travel along, so the hand has to rest there.
    tutorial.ShowTutorial({{300, 300}});
    ui.world.StepSeconds(1.3);
    EXPECT_EQ(hand.Transform().position(), (Vector3{300, 300, 0}));
    tutorial.Hide();
    EXPECT_FALSE(node.ActiveSelf());
    // An empty path must not bring the hidden tutorial back.
    tutorial.ShowTutorial({});
    EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(PuzzleComponentsTest, PointingHandRestartsItsBobFromRest) {
    engine::Node& node = ui.Box("Point", {100, 100, 50, 50});
    // The child is made before the component and never assigned to it; the hint has to pick it up
    // by itself.
    engine::Node& hand = node.CreateChild("Hand");
    auto& point = node.AddComponent<HandPointHint>();
    ui.world.StepFrames(1);
    point.Show();
    ui.world.StepSeconds(0.3);
    // Confirms the hand is away from rest, as otherwise the second Show would have nothing to
    // reset.
    EXPECT_NE(hand.Transform().localPosition().y, 0.0f);
    point.Show();
    EXPECT_EQ(hand.Transform().localPosition(), (Vector3{0, 0, 0}));
    ui.world.StepSeconds(5.0);
    // Had the second Show taken the mid-bob position as the new rest, or added a second bob to the
    // first, the offset could pass 30.
    EXPECT_LE(std::fabs(hand.Transform().localPosition().y), 30.01f);  // bobs about its rest, no drift
    point.Hide();
    EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(PuzzleComponentsTest, NightBrightAndNightAgainShowsTheOverlayOpaque) {
    engine::Node& overlay = ui.Box("Night", {0, 0, 1080, 1920});
    auto& image = overlay.AddComponent<engine::Image>();
    // The component sits on the canvas node, so it stays active while the overlay's node is
    // switched off.
    auto& enviroment = ui.canvasNode->AddComponent<PuzzleEnviroment>();
    enviroment.ImageNight = &image;
    ui.world.StepFrames(1);
    enviroment.SetNight();
    enviroment.SetBright();
    // Long enough for the fade to finish and switch the overlay off. The next SetNight must then
    // undo what the fade did to the colour, at once and without a frame in between.
    ui.world.StepSeconds(0.35);
    EXPECT_FALSE(overlay.ActiveSelf());
    enviroment.SetNight();
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_EQ(image.color(), engine::Color::White());
    enviroment.Reset();
    EXPECT_FALSE(overlay.ActiveSelf());
}

TEST_F(PuzzleComponentsTest, ConfettiAndTheFadeInCover) {
    engine::Node& emitter = ui.Box("Confetti", {0, 0, 10, 10});
    auto& particles = emitter.AddComponent<engine::ParticleSystem>();
    particles.settings = engine::ParticleSettings::Confetti();
    auto& confetti = ui.canvasNode->AddComponent<WinConfettiEffect>();
    confetti.ConfettiObjects = {&emitter};
    emitter.SetActive(false);
    confetti.Hide();  // already hidden: nothing changes
    EXPECT_FALSE(emitter.ActiveSelf());
    // Show has to reactivate the emitter's node and start its particles in the same call, as no
    // frame is stepped before the check.
    confetti.Show();
    EXPECT_TRUE(particles.IsPlaying());
    confetti.Hide();
    EXPECT_FALSE(emitter.ActiveSelf());
    EXPECT_FALSE(particles.IsPlaying());

    engine::Node& cover = ui.Box("Cover", {0, 0, 1080, 1920});
    auto& panel = cover.AddComponent<engine::Image>();
    // The panel is set after the component is added but before the next frame, in which the
    // component starts and needs it.
    ui.canvasNode->AddComponent<LevelBase>().PanelLoader = &panel;
    ui.world.StepFrames(1);
    EXPECT_TRUE(cover.ActiveSelf());
    // The tight tolerance tells the cover's 0.99 from a plain white 1.
    EXPECT_NEAR(panel.color().r, 0.99f, 1e-6f);
    // The fade may already have begun in this first frame, so the alpha is checked as nearly
    // opaque, not exactly 1.
    EXPECT_GT(panel.color().a, 0.9f);
    ui.world.StepSeconds(0.5);
    EXPECT_FALSE(cover.ActiveSelf());
}

}  // namespace
