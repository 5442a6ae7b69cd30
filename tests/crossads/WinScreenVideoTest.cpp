#include <gtest/gtest.h>

#include "../ui/HudFixture.h"
#include "core/ConfigGame.h"
#include "crossads/CrossVideoAdController.h"
#include "engine/video/VideoPlayer.h"

namespace {

// The promotion video as the HUD drives it: prepared when a level starts (past the tutorial and
// enough levels into the run), shown on the win screen, reported to analytics.
class WinScreenVideoTest : public test::HudFixture {
protected:
    CrossAds::CrossVideoAdController* Video() const { return Hud()->CrossVideoAd.Get(); }
};

TEST_F(WinScreenVideoTest, SwitchedOffTheSlotIsDeactivated) {
    Start(2);
    ASSERT_NE(Video(), nullptr);
    EXPECT_FALSE(Video()->GetNode().ActiveSelf());
}

TEST_F(WinScreenVideoTest, TheWinScreenShowsThePreparedVideoWithTheConfiguredWeights) {
    ConfigGame::EnableCrossAdVideo = true;
    ConfigGame::NumberLevelForStartShowCrossAdVideo = 0;
    // The draw takes one of 101 values (0..100) and a value no weight covers falls back to the
    // first product: a weight of 101 is the one that always wins.
    ConfigGame::CrossAdVideoRateProduct = {0, 0, 101};
    Start(2);
    EXPECT_EQ(Video()->ListProductRate, (std::vector<int>{0, 0, 101}));
    EXPECT_FALSE(Video()->MainObj->ActiveSelf());
    ASSERT_TRUE(Video()->ChosenProduct().has_value());
    EXPECT_EQ(Video()->ChosenProduct()->BundleId, "com.sketchfill.tinytower");
    ASSERT_TRUE(StepUntil([&] { return Video()->VideoAdPlayer->IsPrepared(); }));

    Hud()->SetUIOnWin();
    EXPECT_TRUE(Shown(Video()->MainObj.Get()));
    EXPECT_TRUE(AnyContains(OutletLines("analytics.jsonl"), "\"cross_video_package\":\"com.sketchfill.tinytower\""));

    Hud()->SetUIOnPlaying();
    EXPECT_FALSE(Video()->MainObj->ActiveSelf());
}

TEST_F(WinScreenVideoTest, NoVideoIsPreparedBeforeEnoughLevelsWerePlayed) {
    ConfigGame::EnableCrossAdVideo = true;
    Start(2);  // the default asks for two levels played since the game scene started
    EXPECT_FALSE(Video()->ChosenProduct().has_value());
    Hud()->SetUIOnWin();
    EXPECT_FALSE(Video()->MainObj->ActiveSelf());
}

}  // namespace
