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

// The film shows the banner again itself; after the comic page the HUD sets it up again.
TEST_F(StoryBannerTest, BothFormsHideTheBannerUntilTheyEnd) {
    LaunchWithAds();
    for (void (StoriesController::*form)() : {&StoriesController::ShortFilm, &StoriesController::Manga}) {
        ASSERT_TRUE(StepUntil([&] { return BannerShowing(); }));
        (Story().*form)();
        world->StepFrames(1);
        EXPECT_FALSE(BannerShowing());
        world->StepSeconds(9.4);
        EXPECT_FALSE(BannerShowing());
        world->StepSeconds(0.2);
        EXPECT_TRUE(StepUntil([&] { return BannerShowing(); }));
    }
}

}  // namespace
