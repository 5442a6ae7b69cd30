/*
 * Launches the game to its first level and checks whether the intro story plays, from the state of
 * the comic page, the cover and the banner panel. The three cases are the story switched off,
 * switched on at a first start, and switched on for a returning player. The switch is set before
 * the launch, because the decision falls while the HUD starts.
 */
#include <gtest/gtest.h>

#include "../levels/LevelFlowFixture.h"
#include "core/ConfigGame.h"
#include "engine/ui/Image.h"
#include "stories/StoriesController.h"

namespace {

// The intro story as the game starts it: the HUD's start routine decides.
class StartStoryTest : public test::LevelFlowFixture {
protected:
    StoriesController* Story() const { return Hub()->Story.Get(); }
    bool CoverShown() const { return Story()->PanelCover->GetNode().ActiveSelf(); }
    bool BannerPanelShown() const { return Hud()->PanelBannerAd->ActiveSelf(); }
};

TEST_F(StartStoryTest, WithTheStoryOffTheCoverFadesAtOnceAndNoStoryPlays) {
    LaunchToFirstLevel();
    ASSERT_NE(Story(), nullptr);
    // Just past the cover's fade of 0.3 s.
    world->StepSeconds(0.35);
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(Story()->MangaObj->ActiveSelf());
    EXPECT_TRUE(BannerPanelShown());
}

TEST_F(StartStoryTest, AtAFirstStartWithTheStoryOnTheComicPagePlaysThenTheBannerIsSetUp) {
    ConfigGame::EnableStartStory = true;
    LaunchToFirstLevel();
    EXPECT_TRUE(Story()->MangaObj->ActiveSelf());
    EXPECT_TRUE(CoverShown());
    EXPECT_FALSE(BannerPanelShown());
    // The page goes at 9.5 s and the cover fades for 0.3 s more, so 9 s falls before the end and
    // 10 s after it.
    world->StepSeconds(9.0);
    EXPECT_TRUE(Story()->MangaObj->ActiveSelf());
    world->StepSeconds(1.0);
    EXPECT_FALSE(Story()->MangaObj->ActiveSelf());
    EXPECT_FALSE(CoverShown());
    EXPECT_TRUE(BannerPanelShown());
}

TEST_F(StartStoryTest, APlayerWhoPlayedBeforeSeesNoStory) {
    ConfigGame::EnableStartStory = true;
    LaunchToFirstLevel(3);
    world->StepSeconds(0.35);
    EXPECT_FALSE(Story()->MangaObj->ActiveSelf());
    EXPECT_FALSE(CoverShown());
}

}  // namespace
