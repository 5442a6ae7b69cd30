/*
 * Tests the component that plays a skeleton and draws it on the UI canvas, mostly by counting
 * pixels in an offscreen frame. The fixture writes a small flag skeleton and its SVG part into a
 * temporary asset root; tests attach it to a node at the centre of the canvas, step the scene's
 * world to advance the animation, and draw. Counts over halves of the frame tell where the part
 * ended up without relying on exact edges. A separate test goes through the skeletons in the
 * source tree's assets folder.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>

#include "OffscreenFrame.h"
#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/skeleton/SkeletonErrors.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Screen.h"
#include "../ui/UiTestScene.h"

namespace {

using engine::SkeletonGraphic;

// The thresholds leave out pixels blended with the background along the part's edges.
bool IsRed(SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; }
// Works for a black background, where the three channels of an untouched pixel add up to zero.
bool IsDrawn(SDL_Color c) { return c.r + c.g + c.b > 60; }

// A 108 × 192 screen shows the 1080 × 1920 canvas at a tenth of its size.
class SkeletonGraphicTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Log::ClearRecent();
        engine::Paths::SetAssetRoot(assets.Path());
        // Creating the inner folder also creates "skeletons", where the JSON file goes.
        std::filesystem::create_directories(assets.Path() / "skeletons" / "flag");
        // A pole with a red flag sticking out to the right of the origin; "wave" turns it.
        std::ofstream(assets.Path() / "skeletons" / "flag" / "red.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)";
        std::ofstream(assets.Path() / "skeletons" / "flag.json") << R"({
          "startAnimation": "flag_a",
          "bones": [{"name": "pole"},
                    {"name": "cloth", "parent": "pole", "x": 200,
                     "part": {"svg": "flag/red.svg", "width": 300, "height": 200}}],
          "animations": {"flag_a": {"duration": 1, "bones": {"pole": {"rotate": [[0, 0], [1, 180]]}}},
                         "flag_b": {"duration": 1, "bones": {"pole": {"rotate": [[0, 90], [1, 90]]}}}}
        })";
    }
    void TearDown() override { engine::Paths::Reset(); }

    SkeletonGraphic& Flag() {
        engine::Node& node = scene.Box("flag", {540, 960, 0, 0});
        auto& graphic = node.AddComponent<SkeletonGraphic>();
        // The ASSERT macros return from the enclosing function without a value, which a function
        // returning a reference does not allow, so this has to be an EXPECT.
        EXPECT_TRUE(graphic.SetSkeletonDataPath("skeletons/flag"));
        return graphic;
    }
    // Rectangles are x, y, width and height; column 54 is the middle of the 108 pixel frame, where
    // the pole stands.
    int RedLeftOfCentre() { return frame.Count({0, 0, 54, 192}, IsRed); }
    int RedRightOfCentre() { return frame.Count({54, 0, 54, 192}, IsRed); }

    // Members are destroyed from the bottom up: the frame first, then the scene, then the
    // temporary folder.
    test::TempDir assets;
    test::UiTestScene scene{108, 192};
    test::OffscreenFrame frame{108, 192};
};

TEST_F(SkeletonGraphicTest, StartsItsDataAnimationAndAdvancesWithGameTime) {
    SkeletonGraphic& graphic = Flag();
    EXPECT_EQ(graphic.StartingAnimation(), "flag_a");
    ASSERT_NE(graphic.AnimationState()->GetCurrent(0), nullptr);
    EXPECT_TRUE(graphic.AnimationState()->GetCurrent(0)->Loop());
    scene.world.StepSeconds(0.5);
    // The pole turns 180 degrees per second, so 3 degrees allow for about a sixtieth of a second.
    EXPECT_NEAR(graphic.Pose()->Local(0).rotation, 90, 3) << "half of the 0 → 180 turn after 0.5 s";
    scene.world.StepSeconds(0.75);
    // The two steps add up to 1.25 s, which wraps to 0.25 s in the 1 s animation.
    EXPECT_NEAR(graphic.AnimationState()->GetCurrent(0)->AnimationTime(), 0.25, 0.03) << "and it loops";
}

TEST_F(SkeletonGraphicTest, DrawsPartsWhereThePoseIsAndMirrorsUnderAYTurn) {
    SkeletonGraphic& graphic = Flag();
    // At a tenth of its size the 300 × 200 cloth covers about 30 × 20 = 600 pixels, so a bound of
    // 400 leaves room for blended edges.
    frame.Draw(scene.world);
    // The cloth spans 35..65 canvas units right of the centre: pixels 54+5 .. 54+35 at a tenth.
    EXPECT_GT(RedRightOfCentre(), 400);
    EXPECT_EQ(RedLeftOfCentre(), 0);

    graphic.GetNode().Transform().localEulerAngles = {0, 180, 0};
    frame.Draw(scene.world);
    EXPECT_EQ(RedRightOfCentre(), 0);
    EXPECT_GT(RedLeftOfCentre(), 400) << "a y rotation of 180° mirrors the skeleton";

    graphic.AnimationState()->SetAnimation(0, "flag_b", true);
    // Advancing by zero brings the pose up to date with the newly set animation without moving
    // time, as no world step runs before the draw.
    graphic.Advance(0);
    frame.Draw(scene.world);
    // Row 96 is the middle and y counts upwards, so this is the upper half. The y turn is still in
    // force, but mirroring left to right does not change which way is up.
    EXPECT_GT(frame.Count({0, 96, 108, 96}, IsRed), 400) << "turned 90°: the cloth points up";
    EXPECT_EQ(frame.Count({0, 0, 108, 96}, IsRed), 0);
}

TEST_F(SkeletonGraphicTest, ReplacingTheDataStartsTheNewSkeletonAfresh) {
    SkeletonGraphic& graphic = Flag();
    // Lets the first animation run, so that a track time of zero after the swap proves a fresh
    // start.
    scene.world.StepSeconds(0.5);
    std::filesystem::create_directories(assets.Path() / "skeletons");
    std::ofstream(assets.Path() / "skeletons" / "dot.json")
        << R"({"startAnimation": "dot_a", "bones": [{"name": "b"}], "animations": {"dot_a": {"duration": 2}}})";
    graphic.SetSkeletonData(engine::SkeletonData::Load("skeletons/dot"));
    EXPECT_EQ(graphic.StartingAnimation(), "dot_a");
    EXPECT_EQ(graphic.AnimationState()->GetCurrent(0)->TrackTime(), 0.0f);
    // "flag_a" exists only in the replaced data, so the throw shows that the animation state now
    // looks names up in the new skeleton.
    EXPECT_THROW(graphic.AnimationState()->SetAnimation(0, "flag_a", true), engine::AnimationNotFoundError);
    frame.Draw(scene.world);
    EXPECT_EQ(RedLeftOfCentre() + RedRightOfCentre(), 0) << "the old parts are gone";
}

TEST_F(SkeletonGraphicTest, MissingSkeletonsAndPartsShowNothingAndAreLogged) {
    engine::Node& node = scene.Box("ghost", {540, 960, 0, 0});
    auto& ghost = node.AddComponent<SkeletonGraphic>();
    EXPECT_FALSE(ghost.SetSkeletonDataPath("skeletons/nobody"));
    // After a failed load there is no animation state, so callers have to check for null before
    // using it.
    EXPECT_EQ(ghost.AnimationState(), nullptr);
    EXPECT_TRUE(engine::Log::RecentContains("skeletons/nobody"));

    // The skeleton's JSON file stays, so the data loads as usual and only its part is missing.
    std::filesystem::remove(assets.Path() / "skeletons" / "flag" / "red.svg");
    Flag();
    scene.world.StepFrames(2);
    frame.Draw(scene.world);
    // A second draw covers the frames that follow the one in which the part first failed to load.
    frame.Draw(scene.world);
    EXPECT_EQ(frame.Count({0, 0, 108, 192}, IsDrawn), 0);
    EXPECT_TRUE(engine::Log::RecentContains("skeletons/flag/red.svg"));
}

// The shipped skeletons load, their parts rasterise, and the characters' _a/_b pairs exist.
TEST(ShippedSkeletonsTest, SampleSkeletonsLoadAndDraw) {
    engine::Log::SetEchoToStderr(false);
    engine::Paths::SetAssetRoot(std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets");
    test::UiTestScene scene{270, 480};
    test::OffscreenFrame frame{270, 480};
    // Counts the skeletons checked, because an empty folder would otherwise skip the loop and
    // pass.
    int shown = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::AssetRoot() / "skeletons")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = "skeletons/" + entry.path().stem().string();
        auto data = engine::SkeletonData::Load(path);
        ASSERT_NE(data, nullptr) << path;
        const std::string& start = data->StartAnimation();
        ASSERT_GE(start.size(), 2u) << path;
        if (start.ends_with("_a")) {
            // Swaps the last two characters, so "flag_a" looks for "flag_b".
            EXPECT_NE(data->FindAnimation(start.substr(0, start.size() - 2) + "_b"), nullptr) << path;
        }
        // Cleared for each skeleton, so that a part message is blamed on the right file.
        engine::Log::ClearRecent();
        engine::Node& node = scene.Box(path, {540, 600, 0, 0});
        node.AddComponent<SkeletonGraphic>().SetSkeletonData(data);
        scene.world.StepSeconds(0.3);
        frame.Draw(scene.world);
        EXPECT_FALSE(engine::Log::RecentContains("Skeleton part")) << path;
        EXPECT_GT(frame.Count({0, 0, 270, 480}, IsDrawn), 800) << path;
        // Hides this skeleton, as its pixels would otherwise count towards the next one's minimum.
        node.SetActive(false);
        ++shown;
    }
    EXPECT_GE(shown, 1);
    engine::Paths::Reset();
}

}  // namespace
