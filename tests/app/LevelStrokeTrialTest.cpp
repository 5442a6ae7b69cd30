// The level tools judge most of people's strokes directly, from the stroke the drawing surface
// would hold, instead of dragging each one through the event system; both must agree exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "../puzzle/LevelFixture.h"
#include "app/LevelStrokeTrial.h"
#include "app/StrokeScores.h"

namespace {

using engine::Vector2;

std::vector<StrokeLog::Stroke> Strokes() {
    std::vector<StrokeLog::Stroke> strokes;
    auto add = [&strokes](const char* kind, std::vector<Vector2> points) { strokes.push_back({"s1", kind, "", 0, std::move(points)}); };
    for (int k = 0; k < 6; ++k) {
        std::vector<Vector2> circle, hooked, spiral;
        // A start hook shorter than the drag threshold in some sizes, longer in others.
        hooked.push_back({-0.15f, 1.05f});
        for (int i = 0; i <= 30 + 7 * k; ++i) {
            const float a = 6.2832f * static_cast<float>(i) / static_cast<float>(30 + 7 * k);
            const float r = 1 + 0.04f * static_cast<float>(k) * std::sin(5 * a);
            circle.push_back({r * std::cos(a), r * std::sin(a)});
            hooked.push_back({r * std::sin(a), r * std::cos(a)});
            spiral.push_back({a * std::cos(2 * a), a * std::sin(2 * a)});
        }
        add("circle", circle);
        add("circle", hooked);
        add("spiral", spiral);
        add("v", {{0, 1}, {0.5f + 0.05f * static_cast<float>(k), 0}, {1, 1}});
        add("line", {{0, 0}, {0.02f * static_cast<float>(k), 1}});
        add("dot", {{0, 0}, {0.001f, 0.001f}});
    }
    return strokes;
}

class LevelStrokeTrialTest : public test::LevelFixture {};

TEST_F(LevelStrokeTrialTest, DirectVerdictsAreThoseOfDraggedStrokes) {
    const auto strokes = Strokes();
    app::StrokeScores scores(strokes);
    int recognised = 0;
    for (const char* level : {"Level1", "Level3"}) {
        Load(level);
        app::LevelStrokeTrial trial(*probe, scores);
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            const PuzzleJudgement direct = trial.JudgeDirectly(i);
            const auto dragged = trial.JudgeByDrag(i);
            const std::string what = std::string(level) + " stroke " + std::to_string(i) + " (" + strokes[i].gesture + ")";
            if (!dragged) {
                // Too short to pass the drag threshold: nothing reaches the judge either way.
                EXPECT_EQ(direct.pointCount, 0u) << what;
                continue;
            }
            EXPECT_EQ(direct.accepted, dragged->accepted) << what;
            EXPECT_EQ(direct.recognised, dragged->recognised) << what;
            if (!direct.recognised) continue;
            recognised += 1;
            EXPECT_EQ(direct.pattern, dragged->pattern) << what;
            EXPECT_EQ(direct.score, dragged->score) << what;
            EXPECT_EQ(direct.pos, dragged->pos) << what;
            EXPECT_EQ(direct.size, dragged->size) << what;
        }
    }
    EXPECT_GT(recognised, 10);
}

}  // namespace
