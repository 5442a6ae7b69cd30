// The success check mark never hides the solved thing: it stands beside the target, inside the
// part of the screen the HUD leaves open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../puzzle/LevelFixture.h"
#include "engine/Node.h"
#include "puzzle/GameController.h"
#include "puzzle/PuzzleObject.h"

namespace {

using engine::Vector2;

// x0, y0 is the corner with the smaller coordinates and x1, y1 the one with the larger, so x0 <=
// x1 and y0 <= y1 hold for what BoxOf returns.
struct Box {
    float x0, y0, x1, y1;
};

// Starts from the first point and widens the box to take in each further one, so the list must
// hold at least one point. The order of the points does not matter.
Box BoxOf(const std::vector<Vector2>& points) {
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vector2& p : points) {
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    }
    return box;
}

class CheckMarkPlaceTest : public test::LevelFixture {};

TEST_F(CheckMarkPlaceTest, StandsBesideTheTargetInsideTheOpenScreen) {
    struct Case {
        const char* what;
        Vector2 centre, size;
    } cases[] = {
        {"small target in the middle", {540, 900}, {170, 170}},
        {"small target at the right edge", {980, 1100}, {160, 160}},
        {"small target at the left edge, high up", {100, 1560}, {160, 140}},
        {"wide target", {540, 1000}, {880, 200}},
        {"tall target near the bottom", {540, 700}, {200, 700}},
    };
    // The five cases use Level20 to Level24, so each writes a level file of its own.
    int level = 20;
    for (const Case& c : cases) {
        const std::string name = "Level" + std::to_string(level++);
        WriteAsset("Prefabs/LevelPuzzle/Levels/" + name,
                   R"({"base": "Prefabs/LevelPuzzle/Themes/Street", "overrides": {"Target": {"rect": {"position": [)" +
                       std::to_string(c.centre.x) + ", " + std::to_string(c.centre.y) + "], \"size\": [" +
                       std::to_string(c.size.x) + ", " + std::to_string(c.size.y) + "]}}}}");
        GameController& controller = Load(name);
        const Box target = BoxOf(controller.Puzzle()->ListPointDrawRect());
        engine::Vector3 corners[4];
        controller.ResultSuccessCheck->Transform().GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, which is enough to span an upright rectangle.
        const Box mark = BoxOf({{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}});
        // Boxes overlap only if they do so on both axes. The comparisons are strict, so a mark
        // that merely touches the target's edge passes.
        const bool overlaps = mark.x0 < target.x1 && target.x0 < mark.x1 && mark.y0 < target.y1 && target.y0 < mark.y1;
        EXPECT_FALSE(overlaps) << c.what;
        EXPECT_GE(mark.x0, 0) << c.what;
        EXPECT_LE(mark.x1, 1080) << c.what;
        // The open band runs from y = 300 to 1920 - 260 = 1660.
        EXPECT_GE(mark.y0, 300) << c.what;
        EXPECT_LE(mark.y1, 1920 - 260) << c.what;
    }
}

}  // namespace
