/*
 * Drives the level flow through launches, wins, skips and replays, and checks which scene is
 * loaded, which level index is current and stored, and which lines reach the log. Each test calls
 * LaunchToFirstLevel before it uses the flow, with a zero-based starting index where it matters.
 * The index moves at once when a Calculate method or WinLevel is called, while a scene change is
 * checked only after Settle. Tests that need another level order, variant table or set of existing
 * scenes must prepare it before the call that reads it.
 */
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "audio/AudioController.h"
#include "core/GameInfo.h"

namespace {

class LevelSceneManagerTest : public test::LevelFlowFixture {};

TEST_F(LevelSceneManagerTest, ANewPlayerStartsOnLevelOneWithTheStartOfPlayEvents) {
    LaunchToFirstLevel();
    EXPECT_EQ(Scene(), "Level1");
    EXPECT_EQ(Flow()->CurrentLevel(), 0);
    EXPECT_EQ(GameInfo::CurrentLevelId, "Level1");
    EXPECT_EQ(Flow()->LevelForRate(), 20);
    EXPECT_TRUE(engine::Log::RecentContains("loading_end : {loading_time : "));
    EXPECT_TRUE(engine::Log::RecentContains("campaign_day_0"));
    EXPECT_TRUE(engine::Log::RecentContains("campaign_session_1"));
    EXPECT_TRUE(engine::Log::RecentContains("load_level_first_time : {param : 0_431}"));
    EXPECT_TRUE(engine::Log::RecentContains("tutorial_begin"));
    EXPECT_TRUE(engine::Log::RecentContains("Check Scene Manager: "));
}

TEST_F(LevelSceneManagerTest, AStoredLevelResumesWithItsOwnRateDueIndex) {
    // The argument is a zero-based index, so 25 opens Level26. The rate index lies twenty past the
    // start: 45 here, as it is 20 for a start at 0.
    LaunchToFirstLevel(25);
    EXPECT_EQ(Scene(), "Level26");
    EXPECT_EQ(Flow()->LevelForRate(), 45);
    EXPECT_FALSE(engine::Log::RecentContains("tutorial_begin"));
}

TEST_F(LevelSceneManagerTest, OrderArithmeticWrapsBothWaysAndAlwaysStoresTheLevel) {
    LaunchToFirstLevel();
    LevelSceneManager& flow = *Flow();
    const int length = flow.GetNumLevel();
    // The cases below are built from this length, so the test stops here if it differs. The valid
    // indices run from 0 to 430.
    ASSERT_EQ(length, 431);

    flow.CalculateReplay();  // at 0: to the last entry
    EXPECT_EQ(flow.CurrentLevel(), length - 1);
    EXPECT_EQ(Stored(), length - 1);
    flow.CalculateCurrentLevel();  // from the last entry: back to 0
    EXPECT_EQ(flow.CurrentLevel(), 0);
    EXPECT_EQ(Stored(), 0);

    struct Case {
        int level;
        bool valid;
        int index;
    };
    // CalculateLevelCanGo takes a one-based number: 1 gives index 0 and 430 gives index 429. The
    // length itself, 431, is refused because the last entry is the coming-soon place.
    for (Case c : {Case{1, true, 0}, Case{length - 1, true, length - 2}, Case{0, false, -1}, Case{length, false, -1},
                   Case{-3, false, -1}}) {
        // Level 5 puts the index at 4 before each case. A refused number must leave that 4 in
        // place, which would go unnoticed if the index still stood where the previous case left
        // it.
        flow.CalculateLevelCanGo(5);
        EXPECT_EQ(flow.CalculateLevelCanGo(c.level), c.valid) << c.level;
        EXPECT_EQ(flow.CurrentLevel(), c.valid ? c.index : 4) << c.level;
        EXPECT_EQ(Stored(), flow.CurrentLevel());
    }

    flow.GotoLevel(1);
    Settle();
    EXPECT_EQ(Scene(), "Level1");
    // A refused number must not start a load either, so Level1 stays on screen.
    flow.GotoLevel(length);
    Settle();
    EXPECT_EQ(Scene(), "Level1");
}

TEST_F(LevelSceneManagerTest, WinningTheLastRealLevelReachesComingSoonAndASkipStartsAgain) {
    LaunchToFirstLevel(429);
    EXPECT_EQ(Scene(), "Level430");
    // WinLevel moves the index from 429 to 430, and LoadNextLevel then loads whatever the index
    // points at without moving it further.
    Flow()->WinLevel();
    Flow()->LoadNextLevel();
    Settle();
    EXPECT_EQ(Flow()->CurrentLevel(), 430);
    EXPECT_EQ(Scene(), "LevelComingSoon");
    Flow()->SkipLevel();
    Settle();
    EXPECT_EQ(Flow()->CurrentLevel(), 0);
    EXPECT_EQ(Scene(), "Level1");
}

TEST_F(LevelSceneManagerTest, IndicesFromTheLastRealLevelOnPlayComingSoonAndAnEmptyOrderToo) {
    ConfigGame::LevelOrderList = ConfigGame::DefaultLevelOrder();
    ConfigGame::LevelOrderList.push_back("Level431");  // a longer remote order
    // Giving Level431 a scene proves that index 431 shows the coming-soon scene because of its
    // position, not because its own scene cannot be found.
    levels.insert("Level431");
    LaunchToFirstLevel(431);
    EXPECT_EQ(Scene(), "LevelComingSoon");
    // The coming-soon place of the longer order is the end too: a skip starts again at the first
    // level instead of walking through the unplayable entries after it.
    Flow()->CalculateLevelCanGo(431);
    // The order now has 432 entries, so number 431 is accepted and gives index 430. The skip must
    // go to 0 and not to 431.
    Flow()->SkipLevel();
    Settle();
    EXPECT_EQ(Flow()->CurrentLevel(), 0);
    EXPECT_EQ(Scene(), "Level1");

    ConfigGame::LevelOrderList.clear();
    // With no entries there is nothing to look up, so whatever the index, the name falls back to
    // the coming-soon scene.
    EXPECT_EQ(Flow()->GetLevelName(3), "LevelComingSoon");
    Flow()->LoadNextLevel();
    Settle();
    EXPECT_EQ(Scene(), "LevelComingSoon");
}

TEST_F(LevelSceneManagerTest, VariantsFallBackToThePlainLevelAndMissingLevelsAreSkipped) {
    // A variant's scene name is the level name, an underscore and the suffix from this table. Only
    // the Level12 variant gets a scene here.
    ConfigGame::LevelSpecialDic = {{"Level12", "Xmas"}, {"Level13", "Snow"}};
    levels.insert("Level12_Xmas");
    LaunchToFirstLevel(11);
    EXPECT_EQ(Scene(), "Level12_Xmas");
    // The level id keeps the plain name even while the variant scene is playing.
    EXPECT_EQ(GameInfo::CurrentLevelId, "Level12");

    // "Level13_Snow" has no scene: the plain level plays.
    Flow()->CalculateCurrentLevel();
    Flow()->LoadNextLevel();
    Settle();
    EXPECT_EQ(Scene(), "Level13");
    EXPECT_TRUE(engine::Log::RecentContains("==> Level variant Level13_Snow has no scene; playing Level13"));

    // A level without any scene moves the player on to the next one, and that is what is stored.
    allDefaultLevels = false;
    // The index is 12, which is Level13. Levels 13, 14 and 15 now have no scene, so the search
    // walks forward to index 15, Level16.
    levels = {"Level16", "Level1"};
    Flow()->LoadNextLevel();
    Settle();
    EXPECT_EQ(Scene(), "Level16");
    EXPECT_EQ(Flow()->CurrentLevel(), 15);
    EXPECT_EQ(Stored(), 15);
    EXPECT_TRUE(engine::Log::RecentContains("==> Level Level14 has no scene; skipped to the next level"));

    // Nothing loadable at all: the player stays where they are.
    levels.clear();
    // With no scene to find, the search has to end by itself and leave both the running scene and
    // the stored index untouched.
    Flow()->LoadNextLevel();
    Settle();
    EXPECT_EQ(Scene(), "Level16");
    EXPECT_EQ(Stored(), 15);
}

TEST_F(LevelSceneManagerTest, TheRatePopupIsDueAtTwentyAgainOnReplayAndMovesOnAfterwards) {
    LaunchToFirstLevel(19);
    engine::Log::ClearRecent();
    Flow()->WinLevel();
    EXPECT_EQ(Flow()->CurrentLevel(), 20);
    EXPECT_TRUE(engine::Log::RecentContains("==> Show Rate at level 20"));

    // Stepping back from 20 to 19 lets the next win reach 20 again. The due index must still be 20
    // then, so showing the popup does not move it.
    Flow()->CalculateReplay();
    engine::Log::ClearRecent();
    Flow()->WinLevel();
    EXPECT_TRUE(engine::Log::RecentContains("==> Show Rate at level 20"));
    EXPECT_EQ(Flow()->LevelForRate(), 20);

    // This win goes from 20 to 21, past the due index, and only now does the due index move on to
    // 40.
    Flow()->WinLevel();
    EXPECT_EQ(Flow()->LevelForRate(), 40);

    DataManager::Instance().SettingData.SetHasRate(true);
    // Level 40 is index 39, so the win lands exactly on the due index 40. That leaves the stored
    // rating flag as the reason for the silence.
    Flow()->CalculateLevelCanGo(40);
    engine::Log::ClearRecent();
    Flow()->WinLevel();
    EXPECT_FALSE(engine::Log::RecentContains("==> Show Rate"));
}

TEST_F(LevelSceneManagerTest, WinsCountTowardsCampaignMilestonesAndTheTutorialEnd) {
    LaunchToFirstLevel();
    auto& progress = DataManager::Instance().SaveGameData;
    struct Case {
        int completedBefore;
        int level;
        const char* expected;
        const char* absent;
    };
    // The count after the win decides the milestone: 4 + 1 and 49 + 1 are reported, but 54 + 1 is
    // not, so being a multiple of five is not enough. The tutorial ends with the win of level 2,
    // not of level 3.
    for (Case c : {Case{4, 1, "campaign_complete_level_5", nullptr}, Case{49, 5, "campaign_complete_level_50", nullptr},
                   Case{54, 5, nullptr, "campaign_complete_level_55"}, Case{0, 2, "tutorial_complete", nullptr},
                   Case{0, 3, nullptr, "tutorial_complete"}}) {
        progress.NumLevelCompleted = c.completedBefore;
        Flow()->CalculateLevelCanGo(c.level);
        engine::Log::ClearRecent();
        Flow()->WinLevel();
        EXPECT_EQ(progress.NumLevelCompleted, c.completedBefore + 1);
        world->StepFrames(1);  // the success log waits for the end of the frame
        if (c.expected != nullptr) {
            EXPECT_TRUE(engine::Log::RecentContains(c.expected)) << c.expected;
        }
        if (c.absent != nullptr) {
            EXPECT_FALSE(engine::Log::RecentContains(c.absent)) << c.absent;
        }
    }
}

TEST_F(LevelSceneManagerTest, TheWinSoundPlaysOneSecondAfterTheWinOnlyWithTheGemEconomy) {
    LaunchToFirstLevel();
    std::vector<std::pair<double, std::string>> played;
    Hub()->Audio->OnOneShotPlayed = [&](const std::string& name, float) { played.emplace_back(world->Now(), name); };
    for (bool money : {true, false}) {
        played.clear();
        ConfigGame::EnableMoneyInGame = money;
        double wonAt = world->Now();
        Flow()->WinLevel();
        // Waiting past the one-second delay makes the empty list in the second round meaningful.
        world->StepSeconds(1.5);
        if (money) {
            ASSERT_EQ(played.size(), 1u);
            EXPECT_EQ(played[0].second, "Audios/Win");
            // The sound can only start on a frame, so it may be off by one frame at 60 per second,
            // plus rounding.
            EXPECT_NEAR(played[0].first - wonAt, 1.0, 1.0 / 60 + 1e-6);
        } else {
            EXPECT_TRUE(played.empty());
        }
    }
}

}  // namespace
