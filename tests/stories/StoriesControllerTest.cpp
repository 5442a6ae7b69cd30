/*
 * Plays the comic page and the short film on the virtual clock and checks at chosen moments what
 * is shown, how far covers and flashes have faded, and where the film skeleton hangs. Set-up
 * builds the shipped story layer beside a hub and notes the time; At then steps the world to a
 * moment counted from there. Within a test those moments must rise, as the clock only moves
 * forward. The small helpers look up the images and the running animation, so the checks read as a
 * timetable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameStateFixture.h"
#include "core/MainController.h"
#include "engine/Node.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "platform/PlatformServices.h"
#include "stories/StoriesController.h"
#include "stories/StoriesScreen.h"

namespace {

// The shipped story layer in a world with the hub, on the virtual clock.
class StoriesControllerTest : public test::GameStateFixture {
protected:
    // The asset root and the platform are in place before the world is filled, and the hub exists
    // before the story layer, which registers with it. One frame is stepped before the start time
    // is noted, so that frame is not counted in the timings.
    void SetUp() override {
        GameStateFixture::SetUp();
        engine::Paths::SetAssetRoot(std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets");
        platform::Platform::Install(platform::PlatformServices::CreateLocal({}));
        world = std::make_unique<engine::World>();
        world->ActiveScene().CreateRoot("MainController").AddComponent<MainController>();
        story = &StoriesScreen::Build(world->ActiveScene());
        world->StepFrames(1);
        start = world->Now();
    }
    // The world goes first, so its components are destroyed while the platform is still installed.
    void TearDown() override {
        world.reset();
        platform::Platform::Uninstall();
        GameStateFixture::TearDown();
    }

    // Steps until `seconds` after the end of set-up.
    void At(double seconds) { world->StepSeconds(seconds - (world->Now() - start)); }

    static float Alpha(const engine::Image* image) { return image->color().a; }
    // at() throws on a panel number past the end, where [] would read outside the list.
    engine::Image* Cover(std::size_t panel) const {
        return story->SkeletonFrames.at(panel)->GetNode().GetComponentInChildren<engine::Image>(true);
    }
    engine::Image* Flash() const {
        return story->StartStorySkeleton->GetNode().GetComponentInChildren<engine::Image>(true);
    }
    // Gives an empty name when track 0 has no entry, so a comparison with a screen's name fails
    // instead of reading through a null pointer.
    std::string FilmAnimation() const {
        const engine::TrackEntry* entry = story->StartStorySkeleton->AnimationState()->GetCurrent(0);
        return entry != nullptr ? entry->Animation().name : "";
    }
    // The film skeleton is moved under the node of the current place, so its parent's name tells
    // where it stands.
    std::string FilmPlace() const { return story->StartStorySkeleton->GetNode().Parent()->Name(); }

    std::unique_ptr<engine::World> world;
    StoriesController* story = nullptr;
    // The moment At counts from. A test that plays a form again sets it anew.
    double start = 0;
};

TEST_F(StoriesControllerTest, StartsWithOnlyTheCoverShownAndRegistersWithTheHub) {
    EXPECT_EQ(BaseController::MainController()->Story.Get(), story);
    EXPECT_TRUE(story->PanelCover->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(story->MangaObj->ActiveSelf());
    EXPECT_FALSE(story->ShortFilmObj->ActiveSelf());
    EXPECT_GE(story->SkeletonFrames.size(), 4u);
    EXPECT_EQ(story->StartStoryPoints->ChildCount(), 4u);
}

TEST_F(StoriesControllerTest, SetDisableFadesTheCoverInAThirdOfASecondThenHidesIt) {
    story->SetDisable();
    At(0.15);
    EXPECT_GT(Alpha(story->PanelCover.Get()), 0.0f);
    EXPECT_LT(Alpha(story->PanelCover.Get()), 1.0f);
    EXPECT_TRUE(story->PanelCover->GetNode().ActiveSelf());
    // At 0.3 s the cover is already clear but may still be active; one more frame lets it be
    // switched off.
    At(0.3);
    EXPECT_FLOAT_EQ(Alpha(story->PanelCover.Get()), 0.0f);
    world->StepFrames(1);
    EXPECT_FALSE(story->PanelCover->GetNode().ActiveSelf());
}

// Panel i is black until 2i + 0.5 s and uncovered by 2i + 1.5 s; the page goes at 9.5 s, then
// the cover fades. Run with the shipped four panels and with the first three only.
TEST_F(StoriesControllerTest, MangaUncoversThePanelsInTurnAndEndsAtNineAndAHalfSeconds) {
    // Four comes before three because resize only drops the last panel here; the other way round
    // it would add an empty entry.
    for (std::size_t panels : {4u, 3u}) {
        SCOPED_TRACE(panels);
        story->SkeletonFrames.resize(panels);
        // The first pass leaves the cover faded and switched off, so both are undone before the
        // page plays again.
        story->PanelCover->SetColor(engine::Color::White());
        story->PanelCover->GetNode().SetActive(true);
        start = world->Now();
        story->Manga();
        EXPECT_TRUE(story->MangaObj->ActiveSelf());
        for (std::size_t i = 0; i < panels; ++i) {
            EXPECT_EQ(Cover(i)->color(), engine::Color::Black());
            EXPECT_TRUE(Cover(i)->GetNode().ActiveSelf());
        }
        for (std::size_t i = 0; i < panels; ++i) {
            // Panel 2, for example, starts to clear at 2 * 2 + 0.5 = 4.5 s, is half clear at 5.0 s
            // and fully clear at 5.5 s.
            const double from = 2.0 * static_cast<double>(i) + 0.5;
            At(from - 0.02);
            EXPECT_FLOAT_EQ(Alpha(Cover(i)), 1.0f) << "panel " << i << " still covered before " << from;
            // The next panel must still be fully covered, which shows that they clear one after
            // the other.
            if (i + 1 < panels) {
                EXPECT_FLOAT_EQ(Alpha(Cover(i + 1)), 1.0f);
            }
            At(from + 0.5);
            EXPECT_GT(Alpha(Cover(i)), 0.0f);
            EXPECT_LT(Alpha(Cover(i)), 1.0f);
            At(from + 1.0);
            EXPECT_FLOAT_EQ(Alpha(Cover(i)), 0.0f) << "panel " << i << " uncovered at " << from + 1.0;
        }
        // The last panel is clear at 7.5 s with four panels and at 5.5 s with three, yet the page
        // ends at 9.5 s in both passes.
        At(9.45);
        EXPECT_TRUE(story->MangaObj->ActiveSelf());
        EXPECT_FLOAT_EQ(Alpha(story->PanelCover.Get()), 1.0f);
        At(9.5);
        EXPECT_FALSE(story->MangaObj->ActiveSelf());
        // 9.5 s plus the 0.3 s fade, with 0.05 s to spare for the frame that hides the cover.
        At(9.85);
        EXPECT_FALSE(story->PanelCover->GetNode().ActiveSelf());
    }
}

// Screens 1 … 4 start at 0.5, 2.5, 4.5 and 6.5 s, each on its own place with a white flash that
// fades in a second; the film page goes at 9.5 s and the cover fades.
TEST_F(StoriesControllerTest, ShortFilmShowsTheFourScreensInTurnAtTheirPlaces) {
    story->ShortFilm();
    EXPECT_TRUE(story->ShortFilmObj->ActiveSelf());
    EXPECT_FALSE(story->StartStorySkeleton->GetNode().ActiveSelf());
    At(0.45);
    EXPECT_FALSE(story->StartStorySkeleton->GetNode().ActiveSelf());
    const double starts[] = {0.5, 2.5, 4.5, 6.5};
    for (int screen = 1; screen <= 4; ++screen) {
        SCOPED_TRACE(screen);
        At(starts[screen - 1]);
        EXPECT_TRUE(story->StartStorySkeleton->GetNode().ActiveSelf());
        EXPECT_EQ(FilmAnimation(), "Screen" + std::to_string(screen));
        EXPECT_FALSE(story->StartStorySkeleton->AnimationState()->GetCurrent(0)->Loop());
        EXPECT_EQ(FilmPlace(), "Point" + std::to_string(screen));
        // A zero local position puts the skeleton exactly on its place; an offset kept from the
        // place before would show here.
        EXPECT_EQ(story->StartStorySkeleton->GetNode().Transform().localPosition(), (engine::Vector3{0, 0, 0}));
        EXPECT_TRUE(Flash()->GetNode().ActiveSelf());
        // Not compared with 1, since the fade may already have taken its first step in this frame.
        EXPECT_GT(Alpha(Flash()), 0.9f);
        At(starts[screen - 1] + 1.0);
        EXPECT_FLOAT_EQ(Alpha(Flash()), 0.0f);
        // A screen stays until the next one begins: screen 1 is still current at 2.45 s. The
        // fourth has no successor and lasts until the page goes.
        if (screen < 4) {
            At(starts[screen] - 0.05);
            EXPECT_EQ(FilmAnimation(), "Screen" + std::to_string(screen));
        }
    }
    At(9.45);
    EXPECT_TRUE(story->ShortFilmObj->ActiveSelf());
    At(9.5);
    EXPECT_FALSE(story->ShortFilmObj->ActiveSelf());
    At(9.85);
    EXPECT_FALSE(story->PanelCover->GetNode().ActiveSelf());
}

TEST_F(StoriesControllerTest, AScreenWithoutAPlaceOrAnimationIsSkippedWithALogLine) {
    // The layer has four places, so 7 has neither a place nor an animation. Each lack is logged by
    // itself, and the skeleton is switched on all the same.
    story->RunStartStory(7);
    EXPECT_TRUE(engine::Log::RecentContains("no place for film screen 7"));
    EXPECT_TRUE(engine::Log::RecentContains("no animation Screen7"));
    EXPECT_TRUE(story->StartStorySkeleton->GetNode().ActiveSelf());
}

}  // namespace
