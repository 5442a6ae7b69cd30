/*
 * Checks the easing curves as plain functions of progress, with no world and no running tween.
 * Chosen points are compared with worked-out values, a pass over ALL_EASES checks the ends and the
 * clamping, and a fine scan measures how far two of the curves leave the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// Kept by hand: an ease that is not listed here escapes the check of its ends.
constexpr Ease ALL_EASES[] = {Ease::Linear,    Ease::InQuad,  Ease::OutQuad, Ease::InOutQuad,
                              Ease::InSine,    Ease::OutSine, Ease::InOutSine, Ease::InBack,
                              Ease::OutBack,   Ease::OutBounce, Ease::InFlash};

TEST(EaseTest, ValuesAtChosenProgress) {
    struct Case {
        Ease ease;
        float progress;
        float expected;
    };
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. The InFlash value at 0.125 is half of 0.125
    // squared.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InBack, 0.9f, 0.5911720f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // first touch of the end value
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::OutBounce, 0.95f, 0.9845313f},
        {Ease::InFlash, 0.125f, 0.0078125f},
        {Ease::InFlash, 0.25f, 0.0f},  // dark between the flashes
        {Ease::InFlash, 0.5f, 0.25f},  // first flash at the in-quad envelope
        {Ease::InFlash, 0.75f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.progress), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.progress;
    }
}

TEST(EaseTest, EveryEaseStartsAndEndsExactlyAndClampsItsInput) {
    for (Ease ease : ALL_EASES) {
        // Compared without tolerance, so that a tween at its end sits exactly on its target.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << static_cast<int>(ease);
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << static_cast<int>(ease);
    }
}

TEST(EaseTest, InBackDipsBelowTheStartAndOutBounceNeverPassesTheEnd) {
    float lowest = 1;
    float highestBounce = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        lowest = std::min(lowest, EvaluateEase(Ease::InBack, t));
        highestBounce = std::max(highestBounce, EvaluateEase(Ease::OutBounce, t));
    }
    // InBack dips by about a tenth of the range. The tolerance leaves room for a lowest point
    // between two samples.
    EXPECT_NEAR(lowest, -0.1f, 0.003f);
    EXPECT_LE(highestBounce, 1.0f);
}

// Tweens without SetEase depend on this, such as the group fade in FadeTest that expects 0.75 at
// half time.
TEST(EaseTest, DefaultEaseIsOutQuad) { EXPECT_EQ(engine::DEFAULT_EASE, Ease::OutQuad); }

}  // namespace
