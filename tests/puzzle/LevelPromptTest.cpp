// Where the level's prompt pill stands and how long a prompt may be.
#include <gtest/gtest.h>

#include "puzzle/LevelPrompt.h"

namespace {

TEST(LevelPromptTest, StandsUnderTheTopBarUnlessTheTargetReachesUpThere) {
    constexpr float TOP = 1920 - 250 - 14 - LevelPrompt::HEIGHT / 2, BOTTOM = 340 + 14 + LevelPrompt::HEIGHT / 2;
    struct Case {
        const char* name;
        std::optional<engine::Rect> target;
        float y;
    } cases[] = {
        {"no target", std::nullopt, TOP},
        {"a target in the middle", engine::Rect{300, 700, 400, 400}, TOP},
        {"a target just clear of the pill", engine::Rect{300, 900, 400, TOP - LevelPrompt::HEIGHT / 2 - 14 - 900 - 1}, TOP},
        {"a sun high in the middle of the sky", engine::Rect{240, 1050, 600, 550}, BOTTOM},
        {"a target beside the pill", engine::Rect{920, 1300, 150, 400}, TOP},
        // Reaching both places: the one where the pill hides less of it.
        {"a beam over nearly the whole height", engine::Rect{200, 420, 600, 1280}, BOTTOM},
    };
    for (const Case& c : cases) {
        const engine::Vector2 place = LevelPrompt::Place(c.target, 600);
        EXPECT_FLOAT_EQ(place.x, 540) << c.name;
        EXPECT_FLOAT_EQ(place.y, c.y) << c.name;
    }
    // A short pill moves aside under the top bar, within the width the bar leaves free.
    const engine::Vector2 beside = LevelPrompt::Place(engine::Rect{640, 1200, 340, 400}, 400);
    EXPECT_FLOAT_EQ(beside.y, TOP);
    EXPECT_FLOAT_EQ(beside.x, 640 - 14 - 200);
    const engine::Vector2 otherSide = LevelPrompt::Place(engine::Rect{100, 1200, 340, 400}, 400);
    EXPECT_FLOAT_EQ(otherSide.y, TOP);
    EXPECT_FLOAT_EQ(otherSide.x, 440 + 14 + 200);
}

TEST(LevelPromptTest, LongerPromptsAreSetSmallerUntilTheyNoLongerFitOnTheLine) {
    EXPECT_FLOAT_EQ(LevelPrompt::FontSizeFor("The boat needs a sail"), LevelPrompt::FONT_SIZE);
    const float longer = LevelPrompt::FontSizeFor("Hang the tyre from the branch");
    EXPECT_LT(longer, LevelPrompt::FONT_SIZE);
    EXPECT_GE(longer, LevelPrompt::MIN_FONT_SIZE);
    EXPECT_TRUE(LevelPrompt::Fits("Hang the tyre from the branch"));
    EXPECT_FALSE(LevelPrompt::Fits("The lamp in the street has lost the tall iron post it stood on"));
}

}  // namespace
