// The designer's test scene: one level file with its hint shown, Next sets it up again from the
// file, edits on disk are picked up while it runs, a broken edit shows its error.
#include <gtest/gtest.h>

#include <string>

#include "InstantPlayFixture.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "puzzle/GameTestController.h"
#include "puzzle/GroupPuzzleResult.h"
#include "recognition/DrawDetector.h"
#include "scenes/TestLevelReloader.h"
#include "scenes/TestLevelScene.h"

namespace {

constexpr const char* LEVEL_FILE = "Prefabs/LevelPuzzle/Levels/Level1";

class GameTestControllerTest : public test::InstantPlayFixture {
protected:
    GameTestController& Start(const std::string& level = "Level1") {
        ConfigGame::LevelOrderList.clear();  // as the run mode does
        RegisterTestLevelScene(*world, level);
        LoadScene(TEST_LEVEL_SCENE);
        controller = world->FindObjectOfType<GameTestController>();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    bool HintShown() const { return Shown("TestLevel/HintObject"); }
    bool Solved() const {
        auto* result = controller->Puzzle()->GetComponentInChildren<GroupPuzzleResult>(true);
        return result != nullptr && result->GetNode().ActiveInHierarchy();
    }
    void Edit(const std::string& from, const std::string& to) {
        std::string json = Read(LEVEL_FILE);
        const auto at = json.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        json.replace(at, from.size(), to);
        WriteAsset(LEVEL_FILE, json);
    }
    std::string ShownError() const {
        if (!Shown("TestLevel/LoadError")) return "";
        return Find("TestLevel/LoadError/Reason")->GetComponent<engine::Text>()->text();
    }

    GameTestController* controller = nullptr;
};

TEST_F(GameTestControllerTest, TheHintShowsAtOnceAndNextSetsTheSamePuzzleUpAgain) {
    GameTestController& test = Start();
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(test.DrawDetector->scoreToAccept, ConfigGame::ScoreDetectorDraw);
    ASSERT_TRUE(DragHint(test));
    EXPECT_FALSE(test.IsPlaying());
    EXPECT_TRUE(Solved());
    EXPECT_FALSE(HintShown());

    engine::Log::ClearRecent();
    Tap(test.BtnNext);
    EXPECT_TRUE(engine::Log::RecentContains("Click button load next level"));
    EXPECT_EQ(test.CurrentLevel(), 0);
    EXPECT_TRUE(test.IsPlaying());
    EXPECT_FALSE(Solved());
    EXPECT_TRUE(HintShown());
    EXPECT_FALSE(Shown("TestLevel/ResultSuccessCheck"));
    world->StepFrames(1);
    EXPECT_EQ(test.LevelManager->GetNode().ChildCount(), 1u);
    // And it can be solved again.
    ASSERT_TRUE(DragHint(test));
    EXPECT_TRUE(Solved());
}

TEST_F(GameTestControllerTest, AcceptanceUsesTheGlobalThresholdsOnly) {
    // The level's own and the remote per-level thresholds would refuse the hint path.
    Edit("\"type\": \"PuzzleObject\"", "\"type\": \"PuzzleObject\", \"LevelDifficult\": [70, 100, 900]");
    ConfigGame::LevelDifficultDic = {{"Level1", {99, 100, 900}}};
    struct Case {
        float pos;
        float size;
        bool accepted;
    };
    for (const Case c : {Case{0.65f, 0.3f, true}, Case{1.01f, 0.3f, false}, Case{0.65f, 5.0f, false}}) {
        SCOPED_TRACE(c.pos);
        SCOPED_TRACE(c.size);
        ConfigGame::PercentPosDraw = c.pos;
        ConfigGame::PercentSizeDraw = c.size;
        GameTestController& test = Start();
        ASSERT_TRUE(DragHint(test));
        EXPECT_EQ(!test.IsPlaying(), c.accepted);
    }
}

TEST_F(GameTestControllerTest, NextAndEditsOnDiskReloadTheFileAndABrokenEditShowsItsError) {
    GameTestController& test = Start();
    ASSERT_EQ(test.Puzzle()->GetNode().Name(), "Level1");

    // Next reads the file again.
    Edit("\"name\": \"Level1\"", "\"name\": \"Edited\"");
    Tap(test.BtnNext);
    ASSERT_NE(test.Puzzle(), nullptr);
    EXPECT_EQ(test.Puzzle()->GetNode().Name(), "Edited");

    // A broken edit shows its error in place of the puzzle; the scene stays.
    Edit("\"type\": \"DrawRect\"", "\"type\": \"DrawRectangle\"");
    world->StepSeconds(2 * TestLevelReloader::POLL_SECONDS);
    EXPECT_EQ(test.Puzzle(), nullptr);
    EXPECT_NE(ShownError().find("DrawRectangle"), std::string::npos) << ShownError();
    EXPECT_FALSE(test.DrawDetector->IsCanDraw());
    Tap(test.BtnNext);
    EXPECT_FALSE(ShownError().empty());

    // Mended and Next pressed before the poll: the puzzle and no error at once.
    Edit("\"type\": \"DrawRectangle\"", "\"type\": \"DrawRect\"");
    Tap(test.BtnNext);
    ASSERT_NE(test.Puzzle(), nullptr);
    EXPECT_TRUE(ShownError().empty());
    Edit("\"type\": \"DrawRect\"", "\"type\": \"DrawRectangle\"");
    world->StepSeconds(2 * TestLevelReloader::POLL_SECONDS);
    EXPECT_FALSE(ShownError().empty());

    // Mended, it comes back by itself, ready to play.
    Edit("\"type\": \"DrawRectangle\"", "\"type\": \"DrawRect\"");
    world->StepSeconds(2 * TestLevelReloader::POLL_SECONDS);
    ASSERT_NE(test.Puzzle(), nullptr);
    EXPECT_TRUE(ShownError().empty());
    EXPECT_TRUE(HintShown());
    ASSERT_TRUE(DragHint(test));
    EXPECT_TRUE(Solved());
}

TEST_F(GameTestControllerTest, AMissingLevelFileIsAnErrorOnScreen) {
    Start("Level77");
    EXPECT_EQ(controller->Puzzle(), nullptr);
    EXPECT_FALSE(ShownError().empty());
}

}  // namespace
