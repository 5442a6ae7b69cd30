// The rejection cue a player sees: each refused drawing keeps its stroke red for a moment with a
// caption that names the deciding test; an accepted one shows nothing; the cue never blocks the
// next stroke and is gone once its time has passed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "LevelFixture.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/RejectionCue.h"
#include "recognition/DrawDetector.h"
#include "recognition/UILineRenderer.h"

namespace {

using engine::Vector2;

std::vector<Vector2> Circle(Vector2 centre, float radius) { return test::CircleStroke(centre, radius); }

std::vector<Vector2> Square(Vector2 centre, float half) {
    return {{centre.x - half, centre.y + half}, {centre.x + half, centre.y + half}, {centre.x + half, centre.y - half},
            {centre.x - half, centre.y - half}, {centre.x - half, centre.y + half}};
}

class RejectionCueTest : public test::LevelFixture {
protected:
    RejectionCue& Cue() {
        auto* cue = world->FindObjectOfType<RejectionCue>(true);
        EXPECT_NE(cue, nullptr);
        return *cue;
    }
};

TEST_F(RejectionCueTest, EachRefusalNamesItsDecidingTestAndARightStrokeShowsNothing) {
    // Level1 (a circle) with a square as its rival.
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level5",
               R"({"base": "Prefabs/LevelPuzzle/Levels/Level1",
                   "overrides": {"Recognizer": {"components": [{"type": "Recognizer", "patterns": ["PatternCircle"], "rivals": ["PatternSquare"]}]}}})");
    struct Case {
        const char* what;
        std::function<std::vector<Vector2>(Vector2 centre, float size)> stroke;
        const char* caption;
    } cases[] = {
        {"a zigzag", [](Vector2 c, float s) { return std::vector<Vector2>{{c.x - s / 2, c.y}, {c.x - s / 4, c.y + s / 3}, {c.x, c.y}, {c.x + s / 4, c.y + s / 3}, {c.x + s / 2, c.y}}; },
         "Try another shape"},
        {"a circle far from the target", [](Vector2, float s) { return Circle({200, 250}, s * 0.35f); }, "Draw it where it belongs"},
        {"a tiny circle on the target", [](Vector2 c, float s) { return Circle(c, s * 0.06f); }, "Draw it bigger"},
        {"the rival's square", [](Vector2 c, float s) { return Square(c, s * 0.4f); }, "That looks like a square"},
        {"a circle filling the target", [](Vector2 c, float s) { return Circle(c, s * 0.4f); }, ""},
    };
    for (const Case& c : cases) {
        GameController& controller = Load("Level5");
        controller.DrawDetector->scoreToAccept = 0.6f;
        const engine::Rect box = probe->TargetBox();
        const Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
        const auto stroke = c.stroke(centre, std::min(box.width, box.height));
        auto verdict = probe->Drag(stroke);
        ASSERT_TRUE(verdict) << c.what;
        RejectionCue& cue = Cue();
        EXPECT_EQ(cue.CaptionText(), c.caption) << c.what;
        EXPECT_EQ(cue.IsShowing(), std::string(c.caption) != "") << c.what;
        EXPECT_EQ(verdict->accepted, std::string(c.caption).empty()) << c.what;
        if (!cue.IsShowing()) continue;
        // The stroke stays on screen where it was drawn (the surface has cleared its own) and
        // turns red.
        ASSERT_NE(cue.Stroke(), nullptr);
        ASSERT_TRUE(cue.Stroke()->Points);
        EXPECT_GT(cue.Stroke()->Points->size(), stroke.size() / 2) << c.what;
        world->StepSeconds(RejectionCue::TURN_SECONDS + 0.05);
        EXPECT_GT(cue.Stroke()->color().r, 0.8f) << c.what;
        EXPECT_LT(cue.Stroke()->color().b, 0.4f) << c.what;
    }
}

TEST_F(RejectionCueTest, TheCueNeitherBlocksTheNextStrokeNorStays) {
    GameController& controller = Load("Level1");
    const engine::Rect box = probe->TargetBox();
    const Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
    ASSERT_TRUE(probe->Drag(Circle(centre, box.width * 0.05f)));
    RejectionCue& cue = Cue();
    ASSERT_TRUE(cue.IsShowing());
    // Drawn again at once, over the cue: the drawing is judged and wins, and the cue goes.
    auto again = probe->Drag(probe->HintStroke());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->accepted);
    EXPECT_FALSE(cue.IsShowing());
    EXPECT_FALSE(controller.IsPlaying());

    // Left alone, a cue is gone once its time has passed.
    Load("Level1");
    ASSERT_TRUE(probe->Drag(Circle(centre, box.width * 0.05f)));
    RejectionCue& next = Cue();
    EXPECT_TRUE(next.IsShowing());
    world->StepSeconds(RejectionCue::CUE_SECONDS + 0.1);
    EXPECT_FALSE(next.IsShowing());
    EXPECT_TRUE(next.CaptionText().empty());
}

}  // namespace
