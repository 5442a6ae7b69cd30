/*
 * Checks the video promotion panel in a running game, from choosing a product through preparing
 * and showing its clip to the taps that open its store page. InitAds chooses a product and sets
 * its clip, the player prepares it over the following frames, and Show puts the panel up only if
 * that has finished. The tests therefore step frames between InitAds and Show, or leave this out
 * to see the panel stay hidden. Opened links and analytics lines are the visible results.
 */
#include <gtest/gtest.h>

#include <string>

#include "CrossAdsFixture.h"
#include "crossads/CrossAdsScreen.h"
#include "crossads/CrossVideoAdController.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace {

using CrossAds::CrossAdsScreen;
using CrossAds::CrossVideoAdController;

class CrossVideoAdTest : public test::CrossAdsFixture {
protected:
    // The shipped panel, connected to analytics as the HUD connects it.
    CrossVideoAdController& Panel() {
        engine::Node& canvas = StartGame();
        CrossVideoAdController& video = CrossAdsScreen::BuildVideoPanel(canvas);
        video.ClickActionCallback.AddListener([this](const std::string& id) { Analytics().LogCrossAdVideoClick(id); });
        video.ShowActionCallback.AddListener([this](const std::string& id) { Analytics().LogCrossAdVideoShow(id); });
        world->StepFrames(1);
        return video;
    }
    // Preparation needs frames to go by, so this steps the world until the player reports ready
    // and gives false if the time limit passes first.
    bool Prepared(CrossVideoAdController& video) {
        return StepUntil([&] { return video.VideoAdPlayer->IsPrepared(); });
    }
};

TEST_F(CrossVideoAdTest, ThePreparedClipOfTheChosenAppPlaysAndTapsOpenItsStorePage) {
    CrossVideoAdController& video = Panel();
    ASSERT_EQ(video.ListProductVideoAds.size(), 3u);
    EXPECT_EQ(video.BtnPlay->GetNode().GetComponentInChildren<engine::Text>(true)->text(), "Play");
    // The seed makes the choice repeatable. The test still reads the chosen product back and does
    // not assume which one it is.
    video.SeedRandom(3);
    video.InitAds();
    ASSERT_TRUE(video.ChosenProduct().has_value());
    const std::string bundle = video.ChosenProduct()->BundleId;
    EXPECT_EQ(video.VideoAdPlayer->Clip(), video.ChosenProduct()->VideoClip);
    EXPECT_TRUE(video.VideoAdPlayer->GetDirectAudioMute(0));
    EXPECT_TRUE(video.VideoAdPlayer->isLooping);
    // Needed before Show, which refuses a clip that is not prepared.
    ASSERT_TRUE(Prepared(video));

    video.Show();
    EXPECT_TRUE(engine::Log::RecentContains("Show Video Ad True"));
    EXPECT_TRUE(engine::Log::RecentContains("Video Player Is Loaded"));
    EXPECT_TRUE(video.MainObj->ActiveInHierarchy());
    EXPECT_TRUE(video.VideoTexture->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(video.VideoAdPlayer->IsPlaying());
    world->StepSeconds(0.5);
    EXPECT_NE(video.VideoTexture->texture(), nullptr);
    // Half a second was stepped, and the limit of 0.3 leaves room for playback to get going.
    EXPECT_GT(video.VideoAdPlayer->Time(), 0.3);

    Tap(video.BtnPlay->GetNode());
    Tap(*video.MainObj);
    // Two taps give exactly two entries, so a tap on the button is not also counted as one on the
    // panel around it.
    EXPECT_EQ(opened, (std::vector<std::string>{"store:" + bundle, "store:" + bundle}));

    auto analytics = OutletLines("analytics.jsonl");
    EXPECT_TRUE(AnyContains(analytics, "\"cross_video_show\""));
    EXPECT_TRUE(AnyContains(analytics, "\"cross_video_click\""));
    EXPECT_TRUE(AnyContains(analytics, "\"cross_video_package\":\"" + bundle + "\""));
    EXPECT_TRUE(AnyContains(analytics, "\"cross_video_position\":\"WinUI\""));

    video.Hide();
    EXPECT_FALSE(video.MainObj->ActiveSelf());
    // The picture is checked apart from the main object, since both have to disappear.
    EXPECT_FALSE(video.VideoTexture->GetNode().ActiveInHierarchy());
}

TEST_F(CrossVideoAdTest, AClipNotYetPreparedIsNotShownAndAnUnchosenPanelOpensNothing) {
    CrossVideoAdController& video = Panel();
    // InitAds has not run, so there is no clip that could be ready.
    video.Show();
    EXPECT_TRUE(engine::Log::RecentContains("Show Video Ad False"));
    EXPECT_TRUE(engine::Log::RecentContains("Video Player Not Load"));
    EXPECT_FALSE(video.MainObj->ActiveSelf());

    // Shown by hand before any choice: the taps do nothing.
    video.MainObj->SetActive(true);
    world->StepFrames(1);
    Tap(video.BtnPlay->GetNode());
    Tap(*video.MainObj);
    // Without a chosen product there is no bundle id to open, and no click may be reported either.
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(AnyContains(OutletLines("analytics.jsonl"), "cross_video_click"));
}

TEST_F(CrossVideoAdTest, ASingleProductThatIsAlreadyPreparedIsKept) {
    CrossVideoAdController& video = Panel();
    // With one product left, the second InitAds can only arrive at the same choice.
    video.ListProductVideoAds.resize(1);
    video.InitAds();
    ASSERT_TRUE(Prepared(video));
    // The first InitAds may have logged its new clip, and that line must not be taken for one from
    // the second call.
    engine::Log::ClearRecent();
    video.InitAds();
    EXPECT_FALSE(engine::Log::RecentContains("Set New Clip"));
    // Checked without stepping a frame: setting the clip again would have meant preparing it anew.
    EXPECT_TRUE(video.VideoAdPlayer->IsPrepared());
}

}  // namespace
