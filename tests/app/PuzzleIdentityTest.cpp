// The stable names of scenes and missing things, and finding puzzles that come back.
#include <gtest/gtest.h>

#include "app/PuzzleIdentity.h"
#include "app/PuzzleRepeats.h"

namespace {

// Spaces, hyphens and underscores may each separate words, but not twice in a row nor at either
// end; capitals, accented letters and punctuation are refused.
TEST(PuzzleIdentityTest, StableNamesAreLowerCaseWordsWithSingleSeparators) {
    const std::pair<const char*, bool> cases[] = {
        {"sun", true},          {"kite string", true}, {"front-wheel", true}, {"tv_screen", true}, {"level2", true},
        {"", false},            {"Sun", false},        {"kite  string", false}, {" sun", false}, {"sun ", false},
        {"kite--string", false}, {"café", false},      {"sun!", false},
    };
    for (const auto& [name, stable] : cases) EXPECT_EQ(app::PuzzleIdentity::IsStableName(name), stable) << '"' << name << '"';
}

TEST(PuzzleIdentityTest, ALevelNamesItsSceneItsMissingThingAndAPromptThatFits) {
    EXPECT_TRUE((app::PuzzleIdentity{"park", "sun", "Give the sky its sun"}.Problems().empty()));
    // An empty scene and a badly formed missing thing give different messages, and the problems
    // come in a fixed order: scene, missing thing, prompt.
    const auto problems = app::PuzzleIdentity{"", "Sun", ""}.Problems();
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "the level does not name its puzzle's \"Scene\"");
    EXPECT_EQ(problems[1], "\"Missing\" \"Sun\" is not a stable name (lower-case words of letters and digits)");
    EXPECT_EQ(problems[2], "the level has no \"Prompt\"");
}

// Add returns an empty result for a new pair and otherwise the name of the level that first used
// it.
TEST(PuzzleRepeatsTest, TheFirstLevelOfAPairOwnsItAndUnnamedLevelsAreNoRepeats) {
    app::PuzzleRepeats repeats;
    EXPECT_FALSE(repeats.Add("Level1", "park", "sun"));
    EXPECT_FALSE(repeats.Add("Level2", "park", "kite string"));
    EXPECT_EQ(repeats.Add("Level3", "park", "sun"), "Level1");
    // Level3 was itself a repeat and did not take over the pair, so the answer is still Level1.
    EXPECT_EQ(repeats.Add("Level4", "park", "sun"), "Level1");
    EXPECT_FALSE(repeats.Add("Level5", "", ""));
    EXPECT_FALSE(repeats.Add("Level6", "", ""));
    // The pairs are park with sun and park with kite string; the two unnamed levels count neither
    // as a pair nor as a scene.
    EXPECT_EQ(repeats.Distinct(), 2u);
    EXPECT_EQ(repeats.Scenes(), 1u);
}

}  // namespace
