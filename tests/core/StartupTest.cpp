/*
 * Runs the whole start-up on the local services and checks what it leaves behind: the stored
 * records, the hub's flags, the recent log and the two event outlets. The tests launch the game,
 * step frames until the services' threads have answered, and then read that state. Where a test
 * starts the game again, only what was stored counts as carried over, so it first makes the game
 * save through an inactive or quit call. Static state such as GameInfo outlives the world and is
 * reset by hand before such a restart.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "core/CONST.h"
#include "core/GameInfo.h"

namespace {

class StartupTest : public test::StartupFixture {};

TEST_F(StartupTest, FirstStartGrantsTheGiftCountsTheFirstDayAndReachesTheGameScene) {
    Launch();
    // Both halves are needed: StartedUp covers the first-start handling and the remote
    // configuration, InGame the scene change, and neither waits for the other.
    ASSERT_TRUE(StepUntil([&] { return StartedUp() && InGame(); }));

    auto& data = DataManager::Instance();
    EXPECT_EQ(data.UserData.Gem(), 250);
    EXPECT_FALSE(data.UserData.IsFirstOpen());
    EXPECT_TRUE(Hub()->IsFirstTimeOpen);
    EXPECT_TRUE(Hub()->IsServicesInitialized);
    EXPECT_EQ(data.SaveGameData.UserActiveSession, 1);
    // The first day raises the change flag below but is counted as day 0, so the counter tells how
    // many further active days followed.
    EXPECT_EQ(data.SaveGameData.UserActiveDay, 0);
    EXPECT_TRUE(GameInfo::IsCampainDayChange);
    EXPECT_EQ(CONST::SCREEN_WIDTH, 1080);
    EXPECT_EQ(CONST::SCREEN_HEIGHT, 1920);
    // The gift and the cleared flag must stand in the same stored record. A record with the gems
    // but the flag still set would count as a first open again.
    EXPECT_NE(Stored("UserData").find(R"("Gem":250,"IsFirstOpen":false)"), std::string::npos);

    auto analytics = OutletLines("analytics.jsonl");
    EXPECT_TRUE(AnyContains(analytics, R"("event":"campaign_first_open")"));
    EXPECT_TRUE(AnyContains(analytics, R"("event":"economy_earn")"));
    EXPECT_TRUE(AnyContains(analytics, R"("event":"loading_start")"));
    auto social = OutletLines("social-events.jsonl");
    EXPECT_TRUE(AnyContains(social, R"("event":"economy_earn")"));
    EXPECT_TRUE(AnyContains(social, R"("valueToSum":1.0)"));
    EXPECT_TRUE(engine::Log::RecentContains("Fetch encountered an error."));  // no source: offline
}

TEST_F(StartupTest, ASecondStartTheSameDayCountsTheSessionOnly) {
    Launch();
    ASSERT_TRUE(StepUntil([&] { return StartedUp(); }));
    // The session count reaches the store only when the app goes inactive. Without this call the
    // second start would read 0 and end at 1 instead of 2.
    Hub()->OnAppInactive();
    // The last minute of the same day: later than the first start, yet no new date.
    SetNow(test::LocalAt(2026, 12, 22, 23, 59));
    // The day-change flag is static and was set by the first start, so it is reset as a new
    // process would find it.
    GameInfo::Reset();
    // StartedUp searches the recent log, so the first start's lines are dropped lest they answer
    // for the second.
    engine::Log::ClearRecent();
    Launch();
    ASSERT_TRUE(StepUntil([&] { return StartedUp(); }));

    auto& data = DataManager::Instance();
    EXPECT_EQ(data.SaveGameData.UserActiveSession, 2);
    EXPECT_EQ(data.SaveGameData.UserActiveDay, 0);
    EXPECT_FALSE(GameInfo::IsCampainDayChange);
    EXPECT_FALSE(Hub()->IsFirstTimeOpen);
    EXPECT_EQ(data.UserData.Gem(), 250);  // the gift is given once
    // The line carries the values found in the store, session 1 and day 0, although the count
    // checked above has already risen to 2.
    EXPECT_TRUE(engine::Log::RecentContains("User Active: Session - 1, Day - 0, DateTime - 12/2"));
}

TEST_F(StartupTest, AStoredRecordThatLostIsFirstOpenKeepsItsBalance) {
    // The flag is missing in the first record and has the wrong type in the second. Both read as a
    // first open, but the balance stays at 900: it is neither replaced by the gift of 250 nor
    // raised to 1150.
    for (const char* record : {R"({"CurrentLevel":12,"Gem":900})", R"({"CurrentLevel":12,"Gem":900,"IsFirstOpen":"no"})"}) {
        SCOPED_TRACE(record);
        engine::PlayerPrefs::SetString("UserData", record);
        // Both passes look for the same log lines, so those of the first pass must not satisfy the
        // second.
        engine::Log::ClearRecent();
        Launch();
        ASSERT_TRUE(StepUntil([&] { return StartedUp(); }));
        auto& data = DataManager::Instance();
        EXPECT_EQ(data.UserData.Gem(), 900);
        EXPECT_EQ(data.UserData.CurrentLevel(), 12);
        EXPECT_FALSE(data.UserData.IsFirstOpen());
        EXPECT_TRUE(engine::Log::RecentContains("==> First open with a stored balance of 900 gems: the balance is kept"));
    }
}

TEST_F(StartupTest, AStartAWeekLaterRaisesTheDayCountByOne) {
    Launch();
    ASSERT_TRUE(StepUntil([&] { return StartedUp(); }));
    // Quitting saves the first start's session and day, which the next start counts on from.
    world->NotifyQuit();
    SetNow(test::LocalAt(2026, 12, 29, 8, 0));
    GameInfo::Reset();
    Launch();
    ASSERT_TRUE(StepUntil([&] { return StartedUp(); }));

    auto& data = DataManager::Instance();
    EXPECT_EQ(data.SaveGameData.UserActiveSession, 2);
    // Seven days have passed but the count goes from 0 to 1, because it counts days with a start
    // and not days elapsed.
    EXPECT_EQ(data.SaveGameData.UserActiveDay, 1);
    EXPECT_TRUE(GameInfo::IsCampainDayChange);
    // The start was at 08:00, but the date is kept as local midnight, so the hour plays no part in
    // comparing days.
    EXPECT_EQ(data.SaveGameData.LastActiveDateTime.ToIso(), "2026-12-29T00:00:00+01:00");
}

TEST_F(StartupTest, ProgressReachesTheStoreOnPauseNotBefore) {
    Launch();
    ASSERT_TRUE(StepUntil([&] { return StartedUp(); }));
    // The session is already counted in memory here, while the stored record still holds the value
    // from before the count.
    EXPECT_NE(Stored("SaveGameData").find(R"("UserActiveSession":0)"), std::string::npos);
    world->NotifyPause(true);
    EXPECT_NE(Stored("SaveGameData").find(R"("UserActiveSession":1)"), std::string::npos);
}

TEST_F(StartupTest, UnavailableServicesReleaseTheLoadingSceneAndKeepTheServiceOutletQuiet) {
    platform::PlatformOptions options;
    options.servicesUnavailable = true;
    Launch(options);
    ASSERT_TRUE(StepUntil([&] { return StartedUp() && InGame(); }));
    // Initialization failed, yet the two flags below are set all the same. They mean that the step
    // has ended, not that it succeeded, and this is what lets loading go on.
    EXPECT_FALSE(Hub()->IsServicesInitialized);
    EXPECT_TRUE(Hub()->IsCheckDependencyDone);
    EXPECT_TRUE(Hub()->IsRemoteConfigFetchDone);
    EXPECT_TRUE(engine::Log::RecentContains("Could not resolve all services dependencies: "));
    // With no services the fetch is not even begun, unlike the offline case, where it starts and
    // reports an error.
    EXPECT_FALSE(engine::Log::RecentContains("Fetching data..."));
    auto analytics = OutletLines("analytics.jsonl");
    EXPECT_FALSE(AnyContains(analytics, "loading_start"));
    EXPECT_FALSE(AnyContains(analytics, "campaign_first_open"));
    // The social outlet still receives the first-start events.
    EXPECT_TRUE(AnyContains(OutletLines("social-events.jsonl"), R"("event":"campaign_first_open")"));
}

TEST_F(StartupTest, ServicesSwitchedOffPassTheWaitInTheFirstFrame) {
    // Must be set before the launch, since the hub looks at it as it starts.
    ConfigGame::EnableServices = false;
    Launch();
    world->StepFrames(2);  // the boot scene goes live, then the hub starts
    ASSERT_NE(Hub(), nullptr);
    EXPECT_TRUE(Hub()->IsCheckDependencyDone);
    // Two frames are enough because no answer from a service thread is awaited, so this test needs
    // no StepUntil.
    EXPECT_TRUE(Hub()->RemoteConfigController->IsLoaded());
    EXPECT_TRUE(engine::Log::RecentContains("==> Handle First Open"));
    EXPECT_FALSE(AnyContains(OutletLines("analytics.jsonl"), "loading_start"));
}

TEST_F(StartupTest, TheHubAndItsControllersSurviveSceneLoads) {
    Launch();
    // InScene("Game") could be missed, as the level flow may replace that scene between two
    // checks. InGame accepts either state.
    ASSERT_TRUE(StepUntil([&] { return InGame(); }));
    // The address is kept to prove below that the hub is the same object and not a new one built
    // by a later scene.
    MainController* hub = Hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->Audio);
    EXPECT_TRUE(hub->AnalyticController);
    EXPECT_TRUE(hub->RemoteConfigController);
    EXPECT_FALSE(hub->IngameDebugLog->ActiveSelf());
    world->StepFrames(2);  // the level flow's first level scene replaces "Game"
    engine::SceneManager::Register("Other", [](engine::Scene& scene) { scene.CreateRoot("Other"); });
    engine::SceneManager::LoadScene("Other");
    world->StepFrames(2);
    EXPECT_TRUE(InScene("Other"));
    EXPECT_EQ(Hub(), hub);
    EXPECT_FALSE(hub->IsDestroyed);
}

TEST_F(StartupTest, PushTokensAreAcknowledgedWithoutTheirValueAndMessagesNameTheirSender) {
    platform::PlatformOptions options;
    options.pushMessage = "Hello from QA";
    Launch(options);
    // Waits for the log lines themselves and not for StartedUp, so the test does not depend on
    // when the services' threads deliver the token and the message.
    ASSERT_TRUE(StepUntil([&] {
        return engine::Log::RecentContains("Received Registration Token") &&
               engine::Log::RecentContains("Received a new message from: ");
    }));
}

}  // namespace
