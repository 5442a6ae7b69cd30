#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "core/ConfigGame.h"
#include "core/GameInfo.h"
#include "engine/MainThreadDispatcher.h"

namespace {

// The player presses reward buttons, wins levels and goes on to the next level at random
// moments while the network fills slowly or not at all, fails, and (in the storm) raises events
// from many threads at once. Whatever the timing: every reward the player watched to its end is
// paid once, nothing else is paid, nothing crashes, and no flow keeps the indicator on once the
// network has answered.
class AdChaosTest : public test::AdsFixture {
protected:
    struct Tally {
        std::map<int, int> paidPerFlow;
        int flows = 0;
        // Rewarded overlays closed after their reward.
        int granted = 0;
    };

    void Press(Tally& tally) {
        const int id = tally.flows++;
        Ads()->ShowRewardAds([&tally, id] { ++tally.paidPerFlow[id]; });
    }

    // One frame of the player: closes an ad on screen once it has paid (or early, now and
    // then), otherwise presses, wins or moves on as the draw says.
    void PlayFrame(std::mt19937& random, Tally& tally) {
        std::uniform_int_distribution<int> action(0, 99);
        if (auto* overlay = Overlay()) {
            const bool done = overlay->GetSpec().isRewarded ? overlay->HasGrantedReward() : overlay->IsCloseShown();
            if ((done && action(random) < 50) || (overlay->IsCloseShown() && action(random) < 3)) {
                if (overlay->HasGrantedReward()) ++tally.granted;
                overlay->CloseButton()->Press();
            }
        } else {
            const int a = action(random);
            if (a < 12) {
                Press(tally);
            } else if (a < 16) {
                Ads()->SetResetWaitShowReward();  // the level was won
            } else if (a < 19) {
                Ads()->ShowFullAdsWithMinDelay();  // Next
            }
        }
        world->StepFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }

    // Lets everything in flight land, closing whatever still shows; true when no flow waits.
    bool Drain(Tally& tally) {
        return StepUntil(
            [&] {
                if (auto* overlay = Overlay()) {
                    const bool done =
                        overlay->GetSpec().isRewarded ? overlay->HasGrantedReward() : overlay->IsCloseShown();
                    if (done) {
                        if (overlay->HasGrantedReward()) ++tally.granted;
                        overlay->CloseButton()->Press();
                    }
                    return false;
                }
                return !Ads()->IsWaitLoadDoneAndShowReward && !Ads()->IsLoadingWatchRewardAd();
            },
            20);
    }

    void ExpectEveryWatchedRewardPaidOnce(Tally& tally) {
        Settle(10);
        int paid = 0;
        for (const auto& [id, count] : tally.paidPerFlow) {
            EXPECT_EQ(count, 1) << "flow " << id << " paid " << count << " times";
            paid += count;
        }
        EXPECT_EQ(paid, tally.granted);
    }

    static platform::AdNetworkSettings Conditions(platform::AdFormatSettings rewarded) {
        platform::AdNetworkSettings settings = QuickNetwork();
        settings.rewarded = rewarded;
        settings.rewardedInterstitial = rewarded;
        settings.interstitial = rewarded;
        settings.rewardedSeconds = 0.25;
        settings.interstitialCloseAfterSeconds = 0.1;
        settings.eventDelayMs = 1;
        return settings;
    }
};

TEST_F(AdChaosTest, UnderNoFillSlowFillsAndFailuresEveryWatchedRewardIsPaidOnce) {
    struct Case {
        const char* name;
        platform::AdFormatSettings rewarded;
    };
    const std::vector<Case> cases{
        {"no fill", {0, 2, 2, 0, 0}},
        {"slow fills", {1, 12, 12, 0, 0}},
        {"failures", {0.6, 5, 5, 0.3, 0.2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchWithAds(Conditions(c.rewarded));
        ConfigGame::RateShowRewardInter = 40;
        SetLevel(5);
        std::mt19937 random(99);
        Tally tally;
        Ads()->LoadRewardAds();
        for (int frame = 0; frame < 250; ++frame) PlayFrame(random, tally);
        ASSERT_TRUE(Drain(tally));
        ExpectEveryWatchedRewardPaidOnce(tally);
        EXPECT_GT(tally.flows, 10);
        if (c.rewarded.fillRate == 0) {
            EXPECT_EQ(tally.granted, 0);
        }
        if (c.rewarded.fillRate == 1) {
            EXPECT_GT(tally.granted, 1);
        }
    }
}

TEST_F(AdChaosTest, AnEventStormFromManyThreadsNeitherCrashesNorPaysTwiceNorLeavesAFlowWaiting) {
    LaunchWithAds(Conditions({0.8, 3, 3, 0.1, 0.1}));
    ConfigGame::RateShowRewardInter = 50;
    SetLevel(5);
    std::atomic<bool> storming{true};
    std::vector<std::thread> storm;
    std::atomic<std::int64_t> mainThreadActions{0};
    auto dispatcher = engine::MainThreadDispatcher::Current();
    for (unsigned t = 0; t < 8; ++t) {
        storm.emplace_back([&storming, &mainThreadActions, dispatcher, t] {
            std::mt19937 random(t);
            std::atomic<bool>* flags[] = {&GameInfo::IsBannerShowCallback,   &GameInfo::IsInterShowCallback,
                                          &GameInfo::IsInterCloseCallback,   &GameInfo::IsInterLoadedCallback,
                                          &GameInfo::IsInterLoadFailCallback, &GameInfo::IsRewardShowCallback,
                                          &GameInfo::IsRewardCloseCallback,  &GameInfo::IsRewardLoadedCallback,
                                          &GameInfo::IsRewardLoadFailCallback, &GameInfo::IsRewardEarnedCallback};
            while (storming) {
                flags[random() % 10]->store(true);
                if (random() % 8 == 0) {
                    dispatcher->Enqueue([&mainThreadActions] { ++mainThreadActions; });
                }
                std::this_thread::sleep_for(std::chrono::microseconds(50 + random() % 200));
            }
        });
    }
    std::mt19937 random(7);
    Tally tally;
    Ads()->LoadRewardAds();
    for (int frame = 0; frame < 250; ++frame) PlayFrame(random, tally);
    storming = false;
    for (auto& thread : storm) thread.join();
    // Spurious earned events may pay a flow whose ad was on screen early; never twice.
    Settle(10);
    for (const auto& [id, count] : tally.paidPerFlow) EXPECT_LE(count, 1) << "flow " << id;
    EXPECT_GT(mainThreadActions.load(), 0);

    // Once the storm is over the flows settle and a fresh press pays exactly once.
    ASSERT_TRUE(Drain(tally));
    auto settings = Network().Settings();
    settings.rewarded = settings.rewardedInterstitial = {1, 0, 0, 0, 0};
    Network().SetSettings(settings);
    ConfigGame::RateShowRewardInter = 0;
    Ads()->LoadRewardAds();
    ASSERT_TRUE(StepUntil([&] { return Adapter()->IsRewardAdsLoaded(); }));
    Settle();
    int rewards = 0;
    Ads()->ShowRewardAds([&] { ++rewards; });
    WatchAndClose();
    Settle();
    EXPECT_EQ(rewards, 1);
    ASSERT_TRUE(Drain(tally));
}

}  // namespace
