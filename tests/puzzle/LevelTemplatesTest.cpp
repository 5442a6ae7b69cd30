// Level templates: the puzzle's rules on top of the template format, the fallback for a level that
// cannot be shown, and the names the level flow asks about.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "core/ConfigGame.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "levels/LevelSceneManager.h"
#include "puzzle/LevelOrder.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/RecognitionExplainer.h"
#include "recognition/DrawDetector.h"

namespace {

// Writes small level files into the test's own asset root and checks what the loader, the name
// helpers and the level scene make of them. Most levels are the Street theme plus a few overrides,
// so a case states only what differs from a working level. Refusals are checked first at the
// loader, by the text of the error, and then in the running scene, where a refused level gives way
// to a picture with drawing locked. Files have to be written before the load or lookup that reads
// them.
class LevelTemplatesTest : public test::LevelFixture {
protected:
    // A street-theme level with `overrides` (a JSON object body).
    void WriteLevel(const std::string& name, const std::string& overrides) {
        // The overrides go between the braces as they are, so callers pass the members without
        // outer braces; an empty string gives the plain theme.
        WriteAsset(std::string(LEVEL_TEMPLATE_FOLDER) + name,
                   R"({"base": "Prefabs/LevelPuzzle/Themes/Street", "overrides": {)" + overrides + "}}");
    }
};

// One broken level: the overrides that break a rule, and a part of the error expected for it. The
// name also becomes the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct RuleCase {
    const char* name;
    std::string overrides;
    std::string message;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of RuleCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class LevelRuleTest : public LevelTemplatesTest, public ::testing::WithParamInterface<RuleCase> {};

// Builds a JSON array of points: 2 gives [[540, 500],[540, 501]]. The y value wraps after 900
// points and so stays within 500 to 1399, on the 1080 x 1920 canvas, which leaves the count as the
// only thing wrong with a long list.
std::string ManyPoints(int count) {
    std::string points;
    for (int i = 0; i < count; ++i) points += std::string(i ? "," : "") + "[540, " + std::to_string(500 + i % 900) + "]";
    return "[" + points + "]";
}

// Keys are node paths below the theme's root, and the empty key is the root itself, which is why
// its errors read "/overrides//components" with two slashes. Errors that start with "/overrides"
// point into the JSON; those with "(tree)" name a node of the finished tree, for rules that can be
// judged only once base and overrides are joined.
const RuleCase RULE_CASES[] = {
    {"TwoDrawRects", R"("": {"addChildren": [{"name": "Target2", "components": [{"type": "DrawRect"}]}]})",
     "(tree) Street: 2 DrawRect below the PuzzleObject, expected exactly one"},
    {"NoHintPoints", R"("Hint": {"components": [{"type": "HintPoints", "points": []}]})",
     "(tree) Street/Hint: 0 hint way-points, expected 1 to 256"},
    {"TenThousandHintPoints", R"("Hint": {"components": [{"type": "HintPoints", "points": )" + ManyPoints(10000) + "}]}",
     "/overrides/Hint/components/0/points: more than 256 points"},
    {"SecondRecognizer", R"("Sky": {"components": [{"type": "Recognizer", "patterns": ["PatternCircle"]}]})",
     "2 Recognizer below the PuzzleObject"},
    {"UnknownPattern", R"("Recognizer": {"components": [{"type": "Recognizer", "patterns": ["PatternBlob"]}]})",
     "/overrides/Recognizer/components/0/patterns/0: unknown pattern \"PatternBlob\""},
    {"NoPatterns", R"("Recognizer": {"components": [{"type": "Recognizer", "patterns": []}]})", "expected 1 .. 32 names"},
    {"MissingReference", R"("": {"components": [{"type": "PuzzleObject", "GuyPos": "Nobody"}]})",
     "/overrides//components/0/GuyPos: no node at path \"Nobody\""},
    {"ResultSourceWithoutSprite",
     R"("": {"components": [{"type": "PuzzleObject", "resultTransforms": [{"sources": "Sky", "transform": "Target"}]}]})",
     "node \"Sky\" has no SkeletonSprite"},
    {"NoResultGroup", R"("": {"children": [{"name": "T", "rect": {"anchor": [0, 0], "position": [540, 900], "size": [300, 300]}, "components": [{"type": "DrawRect"}]}]})",
     "0 HintPoints below the PuzzleObject"},
    {"TargetOffCanvas", R"("Target": {"rect": {"position": [2000, 960]}})", "(tree) Street/Target: the target rectangle leaves the"},
    {"FlatTarget", R"("Target": {"rect": {"size": [300, 0]}})", "the target rectangle has no area"},
    // The area that counts is the one on the canvas, after every scale on the way there.
    {"TargetScaledToNothing", R"("Target": {"rect": {"scale": [0, 0]}})", "the target rectangle has no area"},
    {"TargetScaledFlat", R"("Target": {"rect": {"scale": [1, 0.001]}})", "the target rectangle has no area"},
    {"RootScaledToNothing", R"("": {"rect": {"scale": [0, 0]}})", "the target rectangle has no area"},
    {"HintOffCanvas", R"("Hint": {"components": [{"type": "HintPoints", "points": [[540, 900], [540, 5000]]}]})",
     "(tree) Street/Hint/P2: a hint way-point lies off"},
    {"PromptOnTwoLines", R"("": {"components": [{"type": "PuzzleObject", "Prompt": "Give the sky\nits sun"}]})",
     "/overrides//components/0/Prompt: must be one line of text"},
    {"ZeroSizeFactor", R"("": {"components": [{"type": "PuzzleObject", "MultiScoreSize": 0}]})", "MultiScoreSize: out of range"},
};

TEST_P(LevelRuleTest, IsRefusedWithTheRuleItBreaks) {
    const RuleCase& c = GetParam();
    WriteLevel("Level8", c.overrides);
    LevelTemplate level = LoadLevelTemplate("Level8");
    EXPECT_FALSE(level.root);
    // Whatever the rule, the error starts from the file it was found in; the rule's own text is
    // matched separately as a substring, so a case may give only the telling part.
    EXPECT_NE(level.error.find("Template Prefabs/LevelPuzzle/Levels/Level8.json: "), std::string::npos) << level.error;
    EXPECT_NE(level.error.find(c.message), std::string::npos) << level.error;
}

INSTANTIATE_TEST_SUITE_P(Rules, LevelRuleTest, ::testing::ValuesIn(RULE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Both files lack a PuzzleObject, yet only the coming-soon name is let through; the same kind of
// tree under a numbered level name is refused.
TEST_F(LevelTemplatesTest, OnlyTheComingSoonLevelMayBeAPicture) {
    EXPECT_TRUE(LoadLevelTemplate("LevelComingSoon").root);
    WriteAsset(std::string(LEVEL_TEMPLATE_FOLDER) + "Level9", R"({"root": {"name": "Picture"}})");
    LevelTemplate picture = LoadLevelTemplate("Level9");
    EXPECT_FALSE(picture.root);
    EXPECT_NE(picture.error.find("0 PuzzleObject, expected exactly one"), std::string::npos) << picture.error;
}

TEST_F(LevelTemplatesTest, SceneNamesAndShippedLevels) {
    // The name and the file are separate questions: Level2 is a proper level name without a file
    // here. A suffix needs at least one character after the underscore, and a name with path parts
    // is not a level even though it begins with Level1.
    struct Case {
        const char* name;
        bool isLevel;
        bool exists;
    } cases[] = {
        {"Level1", true, true},        {"Level3", true, true},   {"Level2", true, false}, {"Level7_Xmas", true, false},
        {"LevelComingSoon", true, true}, {"Game", false, false}, {"Level", false, false}, {"Level1_", false, false},
        {"Level1/../x", false, false}, {"level1", false, false}, {"Level1_Gold_Edition", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLevelSceneName(c.name), c.isLevel) << c.name;
        EXPECT_EQ(LevelTemplateExists(c.name), c.exists) << c.name;
    }
    WriteLevel("Level10", "");
    WriteLevel("Level3_Xmas", "");
    // Sorted by number and not by letters, which would put Level10 ahead of Level3; a suffixed
    // level follows its plain one and the coming-soon entry is last.
    EXPECT_EQ(ShippedLevelNames(), (std::vector<std::string>{"Level1", "Level3", "Level3_Xmas", "Level10", "LevelComingSoon"}));
}

TEST_F(LevelTemplatesTest, LevelIdsAndPlacesOfSceneNamesWithoutTheLevelFlow) {
    ConfigGame::LevelOrderList = {"Level1", "Level7", "Level7_b", "LevelComingSoon"};
    ConfigGame::LevelSpecialDic = {{"Level1", "Gold_Edition"}};
    // A name listed in the order is its own id, so Level7_b keeps its suffix, while Level7_Winter
    // is not listed and falls back to Level7. For Level9_x neither form is listed: the name stays
    // whole and its index is -1.
    struct Case {
        const char* scene;
        const char* id;
        int index;
    } cases[] = {
        {"Level7", "Level7", 1},        {"Level7_Winter", "Level7", 1},  {"Level7_b", "Level7_b", 2},
        {"Level1_Gold_Edition", "Level1", 0}, {"LevelComingSoon", "LevelComingSoon", 3}, {"Level9_x", "Level9_x", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelIdOfScene(c.scene), c.id) << c.scene;
        EXPECT_EQ(LevelIndexFromOrder(LevelIdOfScene(c.scene)), c.index) << c.scene;
    }
}

TEST_F(LevelTemplatesTest, TheWorkedExampleOfTheFormatDocumentIsASolvableLevel) {
    auto text = engine::ReadFileText(std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "docs/templates.md");
    ASSERT_TRUE(text);
    const std::size_t section = text->find("## A complete level");
    const std::size_t begin = text->find("```json\n", section);
    // The opening fence with its line break is 8 characters long, so the JSON starts at begin + 8
    // and the search for the closing fence starts there too, or it would find the opening one
    // again.
    const std::size_t end = text->find("```", begin + 8);
    ASSERT_NE(section, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    WriteAsset(std::string(LEVEL_TEMPLATE_FOLDER) + "Level100", text->substr(begin + 8, end - begin - 8));
    // Loaded directly first, because the scene would replace a refused level with the coming-soon
    // picture; here the error itself is printed.
    LevelTemplate level = LoadLevelTemplate("Level100");
    ASSERT_TRUE(level.root) << level.error;
    Load("Level100");
    // Solvable means that the level's own hint path, drawn as a stroke, is accepted by the
    // recognition.
    auto verdict = probe->Drag(probe->HintStroke());
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->accepted);
}

TEST_F(LevelTemplatesTest, ALevelThatCannotBeShownFallsBackToTheComingSoonPicture) {
    // Switched on before the load so that the explainer panel is there to read; the fixture's
    // TearDown switches it off again for the next test.
    SetLevelDebugUi(true);
    GameController& controller = Load("Level77");
    EXPECT_TRUE(engine::Log::RecentContains("==> Level scene Level77: "));
    EXPECT_TRUE(controller.IsDrawingLocked);
    EXPECT_FALSE(controller.DrawDetector->IsCanDraw());
    EXPECT_NE(controller.GetNode().Find("ComingSoon"), nullptr);  // the coming-soon level's picture
    world->StepFrames(1);
    auto* explainer = world->FindObjectOfType<RecognitionExplainer>();
    ASSERT_NE(explainer, nullptr);
    EXPECT_NE(explainer->PanelText().find("no such level file"), std::string::npos) << explainer->PanelText();
}

TEST_F(LevelTemplatesTest, WithoutAComingSoonLevelABuiltInCardIsShown) {
    // Both steps of the fallback are broken: Level4 overrides a node the theme does not have, and
    // the coming-soon file is not valid JSON. The built-in card has a node name of its own, which
    // tells it from the picture.
    WriteAsset(std::string(LEVEL_TEMPLATE_FOLDER) + "LevelComingSoon", "{ broken");
    WriteLevel("Level4", R"("Nope": {"active": false})");
    GameController& controller = Load("Level4");
    EXPECT_TRUE(engine::Log::RecentContains("Level4.json: /overrides/Nope: no node at path"));
    EXPECT_FALSE(controller.DrawDetector->IsCanDraw());
    EXPECT_NE(controller.GetNode().Find("ComingSoonCard"), nullptr);
}

// The level flow skips a level whose file is refused as it skips one without a file, so nobody is
// shown the coming-soon picture in its place; the coming-soon entry itself always shows.
TEST_F(LevelTemplatesTest, TheLevelFlowSkipsARefusedLevelLikeAMissingOne) {
    WriteLevel("Level4", R"("Nope": {"active": false})");
    struct Case {
        const char* sceneName;
        bool playable;
    };
    // Level4 has a file that is refused and Level77 has no file at all; both must give the same
    // answer.
    for (const Case& c : {Case{"Level1", true}, Case{"Level4", false}, Case{"Level77", false}, Case{"Level3", true},
                          Case{"LevelComingSoon", true}}) {
        EXPECT_EQ(LevelSceneManager::ShippedSceneExists(*world, c.sceneName), c.playable) << c.sceneName;
    }
    EXPECT_TRUE(engine::Log::RecentContains("==> Level Level4 is refused: "));
    // The template built to answer is the one the scene shows.
    ASSERT_TRUE(LevelSceneManager::ShippedSceneExists(*world, "Level1"));
    GameController& controller = Load("Level1");
    // Drawing is left unlocked only when the level itself was shown, so this rules out the
    // fallback picture.
    EXPECT_FALSE(controller.IsDrawingLocked);
    EXPECT_TRUE(controller.DrawDetector->IsCanDraw());
}

}  // namespace
