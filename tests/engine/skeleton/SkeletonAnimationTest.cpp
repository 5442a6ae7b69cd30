/*
 * Tests skeletons from JSON text to posed bones, without drawing. SkeletonData is the parsed
 * description, AnimationState keeps the playing tracks and their times, and Apply writes their
 * combined result into a SkeletonPose, whose local and world transforms the tests read. Tests
 * therefore call Update to move time and then Apply before looking at the pose. Apart from the
 * malformed input cases, they share one small arm whose numbers can be worked out by hand. Parse
 * reports bad data by throwing, whereas Load logs it and returns null.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonErrors.h"
#include "engine/skeleton/SkeletonPose.h"

namespace {

using engine::AnimationNotFoundError;
using engine::AnimationState;
using engine::SkeletonData;
using engine::SkeletonFormatError;
using engine::SkeletonPose;

// An arm: a shoulder turned 90° with an elbow 10 units along it. "swing" rotates the shoulder from
// 0 to 90 and back over 2 s; "reach" stretches and moves the elbow over 1 s and is meant to play once.
constexpr const char* ARM = R"({
  "startAnimation": "swing",
  "bones": [
    {"name": "shoulder", "x": 5, "y": 0, "rotation": 90},
    {"name": "elbow", "parent": "shoulder", "x": 10, "part": {"svg": "arm.svg", "width": 4, "height": 2}}
  ],
  "animations": {
    "swing": {"duration": 2, "bones": {"shoulder": {"rotate": [[0, 0], [1, 90], [2, 0]]}}},
    "reach": {"bones": {"elbow": {"translate": [[0, 0, 0], [1, 4, 2]], "scale": [[0, 1, 1], [1, 2, 3]]}}}
  }
})";

// The second argument is the folder that part paths are resolved against, so "arm.svg" becomes
// "arms/arm.svg".
std::shared_ptr<const SkeletonData> Arm() { return std::make_shared<SkeletonData>(SkeletonData::Parse(ARM, "arms")); }

TEST(SkeletonAnimationTest, DataKeepsBonesPartsAndDurations) {
    auto data = Arm();
    EXPECT_EQ(data->StartAnimation(), "swing");
    ASSERT_EQ(data->Bones().size(), 2u);
    // A parent is stored as an index into Bones(), not as a name; bones must come after their
    // parent in the file, so the index is smaller than the bone's own.
    EXPECT_EQ(data->Bones()[1].parent, 0);
    ASSERT_TRUE(data->Bones()[1].part);
    EXPECT_EQ(data->Bones()[1].part->svg, "arms/arm.svg");
    // "reach" states no duration and its last key is at 1 s.
    EXPECT_EQ(data->FindAnimation("reach")->duration, 1.0f) << "without a duration the last key decides";
}

TEST(SkeletonAnimationTest, PosesAtChosenTimesInterpolateLinearlyAndCompose) {
    auto data = Arm();
    SkeletonPose pose(*data);
    struct Case {
        float time;  // absolute play time
        float shoulderDegrees;
        float elbowX, elbowY;  // elbow origin in skeleton space
    };
    // The elbow sits 10 units along the shoulder, which starts at 90° (rest) + the key.
    for (const Case& c : {Case{0, 90, 5, 10}, Case{0.5f, 135, 5 - 7.0711f, 7.0711f}, Case{1, 180, -5, 0},
                          Case{1.5f, 135, 5 - 7.0711f, 7.0711f}, Case{2.5f, 135, 5 - 7.0711f, 7.0711f}}) {
        // Each case gets a new state but reuses the pose, so Apply must replace whatever the
        // previous case left in it.
        AnimationState fresh(data);
        fresh.SetAnimation(0, "swing", true);
        // At 0.5 s the key is halfway from 0 to 90, so 45 plus the rest angle of 90 gives 135
        // degrees, and the elbow lies at 5 + 10·cos 135° = -2.0711 and 10·sin 135° = 7.0711. At
        // 1.5 s the swing is halfway back, and 2.5 s wraps round to 0.5 s, so all three share one
        // pose.
        fresh.Update(c.time);
        fresh.Apply(pose);
        EXPECT_NEAR(pose.Local(0).rotation, c.shoulderDegrees, 1e-3) << "t=" << c.time;
        EXPECT_NEAR(pose.World(1).Origin().x, c.elbowX, 1e-3) << "t=" << c.time;
        EXPECT_NEAR(pose.World(1).Origin().y, c.elbowY, 1e-3) << "t=" << c.time;
    }
    EXPECT_NEAR(pose.World(0).Origin().x, 5, 1e-5) << "rest position holds for bones without keys";
}

TEST(SkeletonAnimationTest, OnceHoldsTheLastPoseAndCompletesWhileLoopsWrap) {
    auto data = Arm();
    AnimationState state(data);
    SkeletonPose pose(*data);
    // Track 1 is used while track 0 is empty, so gaps between tracks have to be allowed.
    auto& once = state.SetAnimation(1, "reach", false);
    state.Update(0.5f);
    state.Apply(pose);
    // Halfway through, the translation from 0 to 4 has reached 2, on top of the rest position of
    // 10; the y scale from 1 to 3 has reached 2.
    EXPECT_NEAR(pose.Local(1).position.x, 12, 1e-4) << "translation adds to the rest position";
    EXPECT_NEAR(pose.Local(1).scale.y, 2, 1e-4);
    EXPECT_FALSE(once.IsComplete());
    // This brings the track to 5.5 s, far beyond the 1 s animation, so the pose must stay at the
    // last key: 10 + 4 = 14 and an x scale of 2.
    state.Update(5);
    state.Apply(pose);
    EXPECT_TRUE(once.IsComplete());
    EXPECT_NEAR(pose.Local(1).position.x, 14, 1e-4);
    EXPECT_NEAR(pose.Local(1).scale.x, 2, 1e-4);

    // This takes the place of the entry that `once` refers to, so `once` must not be read from
    // here on.
    auto& looped = state.SetAnimation(1, "reach", true);
    state.Update(1.25f);
    EXPECT_NEAR(looped.AnimationTime(), 0.25f, 1e-5);
    EXPECT_FALSE(looped.IsComplete());
    state.Update(100000.5f);
    // The track has now run 100001.75 s, which leaves a phase of 0.75. Floats of that size are
    // about 0.008 apart, hence the wider tolerance.
    EXPECT_NEAR(looped.AnimationTime(), 0.75f, 0.02f) << "long loops keep their phase";
}

TEST(SkeletonAnimationTest, HigherTracksOverrideAndClearedTracksReturnToRest) {
    auto data = Arm();
    AnimationState state(data);
    SkeletonPose pose(*data);
    state.SetAnimation(0, "swing", true);
    state.SetAnimation(1, "reach", false);
    state.Update(1);
    state.Apply(pose);
    // At 1 s the swing key is 90, and the rest angle adds another 90.
    EXPECT_NEAR(pose.Local(0).rotation, 180, 1e-4) << "track 0 still drives the bones track 1 leaves alone";
    EXPECT_NEAR(pose.Local(1).position.x, 14, 1e-4);
    state.ClearTracks();
    // No Update comes between clearing and applying: Apply with no tracks left must itself put the
    // bones back to rest.
    state.Apply(pose);
    EXPECT_NEAR(pose.Local(0).rotation, 90, 1e-4);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(SkeletonAnimationTest, UnknownAnimationsThrowATypedErrorAndChangeNothing) {
    auto data = Arm();
    AnimationState state(data);
    state.SetAnimation(0, "swing", true);
    try {
        // The unknown name has to be rejected before the track is touched, since "swing" must
        // still be current afterwards.
        state.SetAnimation(0, "swing_b", true);
        FAIL() << "no error for an unknown animation";
    } catch (const AnimationNotFoundError& error) {
        EXPECT_EQ(error.AnimationName(), "swing_b");
    }
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->Animation().name, "swing");
}

TEST(SkeletonAnimationTest, MalformedDataIsRejectedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each reason is a fragment that the error text must contain, so rewording a message in the
    // parser has to keep these words or change them here too.
    const Case cases[] = {
        {"{", "not JSON"},
        {R"({"name": 9E99999, "bones": [{"name": "a"}]})", "not JSON"},  // a number no double holds
        {R"({"bones": []})", "bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "earlier bone"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "duplicate"},
        {R"({"bones": [{"name": "a", "x": "left"}]})", "\"x\""},
        {R"({"bones": [{"name": "a", "part": {"svg": "../../etc/x.svg", "width": 1, "height": 1}}]})", "safe path"},
        {R"({"bones": [{"name": "a", "part": {"svg": "x.svg", "width": 0, "height": 1}}]})", "positive"},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"ghost": {"rotate": [[0, 1]]}}}}})", "no such bone"},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate": [[1, 0], [0, 1]]}}}}})", "time order"},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"spin": [[0, 1]]}}}}})", "unknown timeline"},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"translate": [[0, 1]]}}}}})", "[time, x, y]"},
        {R"({"bones": [{"name": "a"}], "startAnimation": "idle"})", "idle"},
    };
    for (const Case& c : cases) {
        try {
            // Only the format error is caught below; an exception of another type, such as one
            // from the JSON library, would escape and fail the test.
            SkeletonData::Parse(c.json, "");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const SkeletonFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(SkeletonAnimationTest, LoadingLogsMissingOrInvalidFilesWithPathAndReason) {
    engine::Log::SetEchoToStderr(false);
    test::TempDir assets;
    engine::Paths::SetAssetRoot(assets.Path());
    std::filesystem::create_directories(assets.Path() / "skeletons");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded. The bone names itself as its parent, which fails because bone 0 has no earlier
    // bone.
    std::ofstream(assets.Path() / "skeletons" / "broken.json") << R"({"bones": [{"name": "a", "parent": "a"}]})";
    std::ofstream(assets.Path() / "skeletons" / "arm.json") << ARM;

    engine::Log::ClearRecent();
    EXPECT_EQ(SkeletonData::Load("skeletons/missing"), nullptr);
    EXPECT_TRUE(engine::Log::RecentContains("skeletons/missing"));
    EXPECT_EQ(SkeletonData::Load("skeletons/broken"), nullptr);
    EXPECT_TRUE(engine::Log::RecentContains("broken.json is invalid: bone 0: parent \"a\" is not an earlier bone"));
    auto arm = SkeletonData::Load("skeletons/arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->Bones()[1].part->svg, "skeletons/arm.svg") << "parts resolve next to the skeleton file";
    engine::Paths::Reset();
}

}  // namespace
