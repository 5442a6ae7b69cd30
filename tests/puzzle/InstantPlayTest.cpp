// The short playable build in one scene: the catalogue's puzzles one after another, Next and Hint
// buttons of its own, the install prompt at the end.
#include <gtest/gtest.h>

#include "InstantPlayFixture.h"
#include "app/InstantPlayDriver.h"
#include "engine/Log.h"
#include "levels/LevelManager.h"
#include "puzzle/GroupPuzzleResult.h"
#include "puzzle/InstantPlayController.h"
#include "scenes/InstantPlayScene.h"

namespace {

// Plays the short build headlessly: a test registers the scene with a number of levels, loads it,
// then taps its buttons and drags hint paths through the event system. What happened is read back
// from the nodes shown, from recent log lines, and from the two positions kept by the controller
// and the catalogue. The helpers look at the controller found by the latest Start, so Start comes
// before SolvedPictureShown.
constexpr const char* ROOT = "InstantPlay";

class InstantPlayTest : public test::InstantPlayFixture {
protected:
    InstantPlayController& Start(int levels) {
        RegisterInstantPlayScene(*world, levels);
        LoadScene(INSTANT_PLAY_SCENE);
        controller = world->FindObjectOfType<InstantPlayController>();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    bool HintShown() const { return Shown(std::string(ROOT) + "/HintObject"); }
    // Looks inside the puzzle now on screen, so the answer is about that copy alone; a missing
    // result group and a hidden one both give false.
    bool SolvedPictureShown() const {
        auto* result = controller->Puzzle()->GetComponentInChildren<GroupPuzzleResult>(true);
        return result != nullptr && result->GetNode().ActiveInHierarchy();
    }

    InstantPlayController* controller = nullptr;
};

TEST_F(InstantPlayTest, PlaysTheCatalogueInOrderThenShowsTheInstallPrompt) {
    InstantPlayController& play = Start(3);
    auto& catalogue = *play.LevelManager;
    ASSERT_EQ(catalogue.ListPuzzle.size(), 3u);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // Waits past the half second after which a tutorial level shows its hint, so the drag
        // starts with that hint already out.
        world->StepSeconds(0.8);
        EXPECT_EQ(GameInfo::CurrentLevelId, ConfigGame::LevelOrderList[static_cast<std::size_t>(level)]);
        EXPECT_TRUE(play.IsPlaying());
        EXPECT_FALSE(play.BtnNext->GetNode().ActiveSelf());
        EXPECT_FALSE(Shown(std::string(ROOT) + "/ResultSuccessCheck"));
        // Cleared per level, so the lines expected below must come from this drag and not from the
        // level before.
        engine::Log::ClearRecent();
        ASSERT_TRUE(DragHint(play));
        EXPECT_FALSE(play.IsPlaying());
        EXPECT_TRUE(SolvedPictureShown());
        EXPECT_TRUE(Shown(std::string(ROOT) + "/ResultSuccessCheck"));
        EXPECT_TRUE(engine::Log::RecentContains("Num Line Valid: "));
        EXPECT_TRUE(engine::Log::RecentContains("Get Percent Size: "));
        EXPECT_TRUE(engine::Log::RecentContains("  & Size: "));
        EXPECT_FALSE(engine::Log::RecentContains(" : 0.65"));  // the level controller's line
        // The level number moves on when the drawing is accepted, not when Next is tapped: after
        // the first puzzle it is 1 while the solved picture of level 0 still stands.
        EXPECT_EQ(play.CurrentLevel(), level + 1);
        EXPECT_TRUE(play.BtnNext->GetNode().ActiveSelf());
        EXPECT_FALSE(play.BtnHint->GetNode().ActiveSelf());
        // The solved picture stays until Next.
        world->StepSeconds(1.0);
        EXPECT_TRUE(SolvedPictureShown());
        // After the third puzzle there is nothing further to load; that tap on Next is checked
        // after the loop.
        if (level < 2) {
            Tap(play.BtnNext);
            EXPECT_TRUE(engine::Log::RecentContains("Click button load next level"));
            // One copy on screen at a time: the previous one is gone by the next frame.
            world->StepFrames(1);
            EXPECT_EQ(catalogue.GetNode().ChildCount(), 1u);
        }
    }
    EXPECT_FALSE(Shown(std::string(ROOT) + "/InstallPrompt"));
    engine::Log::ClearRecent();
    Tap(play.BtnNext);
    EXPECT_TRUE(engine::Log::RecentContains("Show Install Prompt"));
    EXPECT_TRUE(Shown(std::string(ROOT) + "/InstallPrompt"));
    // The solved third puzzle stays on screen under the card.
    world->StepFrames(2);
    EXPECT_EQ(catalogue.GetNode().ChildCount(), 1u);
    EXPECT_TRUE(SolvedPictureShown());
    // The catalogue stays on its last entry, index 2 of 0 to 2, although the controller already
    // counted on to 3 when that puzzle was solved.
    EXPECT_EQ(catalogue.CurrentIndex(), 2);
}

TEST_F(InstantPlayTest, TutorialLevelsHideTheHintButtonAndShowTheHintAfterHalfASecond) {
    InstantPlayController& play = Start(3);
    // The two waits fall on either side of the half second: 0.3 s is too early, 0.6 s in total is
    // late enough.
    world->StepSeconds(0.3);
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(play.BtnHint->GetNode().ActiveSelf());
    world->StepSeconds(0.3);
    EXPECT_TRUE(HintShown());
    EXPECT_TRUE(Shown(std::string(ROOT) + "/TutorialHand"));

    // The third level is past the tutorial: the Hint button shows, the hint only on a tap.
    play.SkipLevel();
    play.SkipLevel();
    ASSERT_EQ(play.CurrentLevel(), 2);
    // Twice the tutorial delay, so a hint timer still running from a skipped level would show
    // itself here.
    world->StepSeconds(1.0);
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(Shown(std::string(ROOT) + "/TutorialHand"));
    ASSERT_TRUE(play.BtnHint->GetNode().ActiveSelf());
    engine::Log::ClearRecent();
    Tap(play.BtnHint);
    EXPECT_TRUE(engine::Log::RecentContains("Click button show hint"));
    EXPECT_TRUE(HintShown());
}

TEST_F(InstantPlayTest, ADrawingBeforeTheTutorialCancelsItAndARejectionKeepsPlaying) {
    InstantPlayController& play = Start(3);
    world->StepSeconds(0.2);
    // A tiny scribble far from the target.
    ASSERT_TRUE(DragStroke(play, {{60, 1700}, {90, 1710}, {70, 1740}, {100, 1750}}));
    // DragStroke returns true for a stroke that was judged, whatever the verdict; still playing on
    // level 0 is what shows the rejection.
    EXPECT_TRUE(play.IsPlaying());
    EXPECT_EQ(play.CurrentLevel(), 0);
    world->StepSeconds(1.0);
    EXPECT_FALSE(HintShown());
}

TEST_F(InstantPlayTest, WithAnEmptyLevelOrderTheCatalogueListIsPlayedToItsEnd) {
    ConfigGame::LevelOrderList.clear();
    RegisterInstantPlayScene(*world, 3);
    // The global order is filled only while the scene is built and emptied again before play, so
    // the two puzzles, Level1 and Level3, can come only from the list the catalogue took at build
    // time.
    engine::SceneManager::Register("InstantPlayOwnList", [](engine::Scene& scene) {
        ConfigGame::LevelOrderList = {"Level1", "Level3", "LevelComingSoon"};
        BuildInstantPlayScene(scene, 2);
        ConfigGame::LevelOrderList.clear();
    });
    LoadScene("InstantPlayOwnList");
    auto& play = *world->FindObjectOfType<InstantPlayController>();
    for (int level = 0; level < 2; ++level) {
        world->StepSeconds(0.8);
        // With no global order there is no id to look up, so the current id stays empty while the
        // puzzles still follow one another.
        EXPECT_TRUE(GameInfo::CurrentLevelId.empty());
        ASSERT_TRUE(DragHint(play));
        ASSERT_FALSE(play.IsPlaying());
        Tap(play.BtnNext);
    }
    EXPECT_TRUE(Shown(std::string(ROOT) + "/InstallPrompt"));
}

TEST_F(InstantPlayTest, AutoplayDrivesTheBuildToItsEndCardThroughThePointer) {
    Start(3);
    app::InstantPlayDriver driver(*world, *events);
    const int hook = world->AddHook(engine::FramePhase::Input, [&driver] { driver.Step(); });
    // Capped at 60 * 60 = 3600 frames, so a driver that gets stuck fails the test instead of
    // hanging it. The hook holds the local driver by reference and is removed before the driver
    // goes away.
    for (int frame = 0; frame < 60 * 60 && !driver.Done(); ++frame) world->StepFrames(1);
    world->RemoveHook(hook);
    EXPECT_TRUE(driver.Finished()) << driver.Failure();
    EXPECT_EQ(driver.Solved(), 3);
    EXPECT_TRUE(Shown(std::string(ROOT) + "/InstallPrompt"));
}

}  // namespace
