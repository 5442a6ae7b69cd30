#include <gtest/gtest.h>

#include "../ads/AdsFixture.h"
#include "platform/BannerAdOverlay.h"
#include "platform/SimulatedBannerView.h"
#include "stories/StoriesController.h"

namespace {

// The bottom banner steps aside while a story plays.
class StoryBannerTest : public test::AdsFixture {
protected:
    StoriesController& Story() const { return *Hub()->Story; }
    bool BannerShowing() const {
        auto* banner = dynamic_cast<platform::SimulatedBannerView*>(Adapter()->BannerView().get());
        return banner != nullptr && banner->Overlay() != nullptr && banner->Overlay()->IsShowingAd();
    }
};

TEST_F(StoryBannerTest, TheFilmHidesTheBannerAndShowsItAgainAtTheEnd) {
    LaunchWithAds();
    ASSERT_TRUE(StepUntil([&] { return BannerShowing(); }));
    Story().ShortFilm();
    world->StepFrames(1);
    EXPECT_FALSE(BannerShowing());
    world->StepSeconds(9.4);
    EXPECT_FALSE(BannerShowing());
    world->StepSeconds(0.2);
    EXPECT_TRUE(StepUntil([&] { return BannerShowing(); }));
}

TEST_F(StoryBannerTest, TheComicPageHidesTheBannerAndTheHudSetsItUpAgainAtTheEnd) {
    LaunchWithAds();
    ASSERT_TRUE(StepUntil([&] { return BannerShowing(); }));
    Story().Manga();
    world->StepFrames(1);
    EXPECT_FALSE(BannerShowing());
    world->StepSeconds(9.4);
    EXPECT_FALSE(BannerShowing());
    world->StepSeconds(0.2);
    EXPECT_TRUE(StepUntil([&] { return BannerShowing(); }));
}

}  // namespace
