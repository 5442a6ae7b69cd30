// The level catalogue: copies of level templates by their place in the level order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../puzzle/LevelFixture.h"
#include "core/ConfigGame.h"
#include "core/GameInfo.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "levels/LevelManager.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/PuzzleObject.h"

namespace {

// Puts a LevelManager into a scene of its own and checks which puzzle it gives for an index. The
// pointer to it is filled in by the scene builder, so it is valid only once the scene has loaded.
class LevelManagerTest : public test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The builder captures the fixture, so TearDown must unregister it before the fixture is
        // destroyed.
        engine::SceneManager::Register("Catalogue", [this](engine::Scene& scene) {
            catalogue = &scene.CreateRoot("Catalogue").AddComponent<LevelManager>();
        });
        ASSERT_TRUE(engine::SceneManager::LoadScene("Catalogue"));
        world->StepFrames(2);
        ASSERT_NE(catalogue, nullptr);
    }
    void TearDown() override {
        engine::SceneManager::Unregister("Catalogue");
        LevelFixture::TearDown();
    }
    // Wraps a template name in a callable that loads the template anew on each call, so every use
    // yields its own node tree.
    static engine::Prefab FileTemplate(const std::string& name) {
        return [name] { return LoadLevelTemplate(name).root; };
    }
    std::string Copy(const std::string& from, const std::string& to) {
        std::ifstream in(assets / (std::string(LEVEL_TEMPLATE_FOLDER) + from + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        // The 10 extra characters are the quoted key, colon, space and the two quotes around the
        // value: for "Level1" 16 characters are replaced. The template must contain exactly this
        // spacing, since a failed find makes replace throw. Only the first match is renamed.
        json.replace(json.find("\"name\": \"" + from + "\""), from.size() + 10, "\"name\": \"" + to + "\"");
        WriteAsset(LEVEL_TEMPLATE_FOLDER + to, json);
        return json;
    }

    LevelManager* catalogue = nullptr;
};

TEST_F(LevelManagerTest, ASpecialVariantIsPreferredAndFallsBackToThePlainLevel) {
    ConfigGame::LevelOrderList = {"Level1", "Level2", "Level3", "LevelComingSoon"};
    ConfigGame::LevelSpecialDic = {{"Level3", "Xmas"}};
    Copy("Level1", "Level3");  // the fixtures' Level3 is a theme override without a root name
    for (const bool variantExists : {true, false}) {
        SCOPED_TRACE(variantExists);
        if (variantExists) Copy("Level1", "Level3_Xmas");
        else std::filesystem::remove(assets / "Prefabs/LevelPuzzle/Levels/Level3_Xmas.json");
        // Clears the copy left by the previous pass. The frame stepped further down lets it go
        // before the children are counted.
        catalogue->HideAll();
        PuzzleObject* puzzle = catalogue->LoadPuzzle(2);
        ASSERT_NE(puzzle, nullptr);
        EXPECT_EQ(puzzle->GetNode().Name(), variantExists ? "Level3_Xmas" : "Level3");
        EXPECT_EQ(puzzle->GetNode().Parent(), &catalogue->GetNode());
        // The id stays that of the plain level even when the variant was loaded.
        EXPECT_EQ(GameInfo::CurrentLevelId, "Level3");
        EXPECT_EQ(catalogue->CurrentIndex(), 2);
        EXPECT_EQ(catalogue->GetLevelName(2), "Level3_Xmas");  // the name asked for, whether or not it exists
        world->StepFrames(1);
        EXPECT_EQ(catalogue->GetNode().ChildCount(), 1u);
    }
}

TEST_F(LevelManagerTest, AnEmptyOrderCopiesTheSceneListAndSetsNoLevelId) {
    ConfigGame::LevelOrderList.clear();
    // A leftover id that loading must clear, since an entry of the scene list has no level id.
    GameInfo::CurrentLevelId = "Level9";
    catalogue->ListPuzzle = {{FileTemplate("Level1"), {}}, {FileTemplate("Level3"), {}}};
    PuzzleObject* puzzle = catalogue->LoadPuzzle(1);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_TRUE(GameInfo::CurrentLevelId.empty());
    EXPECT_TRUE(puzzle->IsEnNight);  // the fixtures' Level3
    EXPECT_EQ(puzzle->Transform().localScale, (engine::Vector3{1, 1, 1}));
    // Each load is a fresh copy; HideAll removes them all.
    catalogue->LoadPuzzle(1);
    // Loading does not remove the earlier copy, so two loads leave two children until HideAll is
    // called.
    EXPECT_EQ(catalogue->GetNode().ChildCount(), 2u);
    catalogue->HideAll();
    world->StepFrames(1);
    EXPECT_EQ(catalogue->GetNode().ChildCount(), 0u);
    // Beyond both the order and the list there is nothing, not a crash.
    EXPECT_EQ(catalogue->LoadPuzzle(5), nullptr);
}

TEST_F(LevelManagerTest, ALevelWithoutAnyTemplateFallsBackToTheSceneList) {
    ConfigGame::LevelOrderList = {"Level1", "Level77", "LevelComingSoon"};
    catalogue->ListPuzzle = {{FileTemplate("Level1"), {}}, {FileTemplate("Level1"), {}}};
    // Index 1 names Level77, which has no template, so entry 1 of the scene list is copied
    // instead. The id still follows the order.
    PuzzleObject* puzzle = catalogue->LoadPuzzle(1);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(GameInfo::CurrentLevelId, "Level77");
    world->StepFrames(1);
    EXPECT_EQ(catalogue->GetNode().ChildCount(), 1u);
}

TEST_F(LevelManagerTest, TestModeShowsAndHidesThePlacedPuzzles) {
    catalogue->IsTestLevelEditor = true;
    std::vector<PuzzleObject*> placed;
    for (const char* name : {"Level1", "Level3"}) {
        engine::Node& node = catalogue->GetNode().AddChild(LoadLevelTemplate(name).root);
        node.SetActive(false);
        // The unusual scale shows whether loading touches it: a placed puzzle must keep 0.5,
        // whereas a copy made from the list has scale 1.
        node.Transform().localScale = {0.5f, 0.5f, 1};
        placed.push_back(node.GetComponent<PuzzleObject>());
        // The template is left empty and only the placed puzzle is given, so there is nothing to
        // copy from.
        catalogue->ListPuzzle.push_back({{}, placed.back()});
    }
    GameInfo::CurrentLevelId = "Level9";
    // The placed object itself is returned and switched on, not a copy of it.
    EXPECT_EQ(catalogue->LoadPuzzle(1), placed[1]);
    EXPECT_TRUE(placed[1]->GetNode().ActiveSelf());
    EXPECT_FALSE(placed[0]->GetNode().ActiveSelf());
    EXPECT_EQ(placed[1]->Transform().localScale, (engine::Vector3{0.5f, 0.5f, 1}));
    EXPECT_TRUE(GameInfo::CurrentLevelId.empty());
    catalogue->HideAll();
    world->StepFrames(1);
    // In this mode HideAll only deactivates: both puzzles are still children after a frame.
    EXPECT_EQ(catalogue->GetNode().ChildCount(), 2u);
    EXPECT_FALSE(placed[1]->GetNode().ActiveSelf());
}

}  // namespace
