/*
 * Checks the gem award effect: how many icons fly, where they start and land, how they are pooled,
 * and how the counter text follows the balance. An award changes the stored balance at once, while
 * the icons and the counter catch up over about two seconds of world time. The tests therefore
 * step the clock to chosen moments and compare the stored value with the shown one. Icons are
 * found by name among the HUD's children, where pooled ones stay as inactive nodes.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/ui/Screen.h"
#include "ui/CoinFlyPool.h"

namespace {

TEST(CoinFlyPoolTest, TheIconCountRuleChangesAt105AndCapsAtTwenty) {
    struct Case {
        int val;
        int icons;
    };
    // The count does not simply grow with the award: 104 gems give 21 icons and 105 give 11, so
    // both sides of that step are listed.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{10, 2}, Case{50, 10}, Case{104, 21}, Case{105, 11}, Case{250, 13},
                   Case{420, 9}, Case{1000, 20}, Case{2000, 20}, Case{2001, 21}}) {
        EXPECT_EQ(CoinFlyPool::IconCount(c.val), c.icons) << c.val;
    }
}

class GemEffectsTest : public test::HudFixture {
protected:
    engine::Vector3 From() const { return Hud()->BoxGemWin->Transform().position(); }

    // Scatter: -0.1 … 0.15 of the canvas width, -0.05 … 0.12 of its height, in canvas units.
    void ExpectScatterInCanvasUnits(engine::Vector3 from) {
        // Node positions carry the canvas scale; dividing by it gives canvas units. At a scale of
        // 0.5, an icon 54 to the right of the start is 108 units away, inside the limit of 162.
        const float scale = Hud()->GetNode().Transform().lossyScale().x;
        int icons = 0;
        for (const auto& child : Hud()->GetNode().Children()) {
            if (child->Name() != "IconGem" || !child->ActiveSelf()) continue;
            ++icons;
            engine::Vector3 at = child->Transform().position();
            const float dx = (at.x - from.x) / scale;
            const float dy = (at.y - from.y) / scale;
            EXPECT_GE(dx, -0.1f * 1080 - 0.5f);
            EXPECT_LE(dx, 0.15f * 1080 + 0.5f);
            EXPECT_GE(dy, -0.05f * 1920 - 0.5f);
            EXPECT_LE(dy, 0.12f * 1920 + 0.5f);
        }
        // Without this the loop could match no icon and the bounds would pass unchecked.
        EXPECT_GT(icons, 0);
    }
};

TEST_F(GemEffectsTest, AnAwardAddsAtOnceAndTheIconsLandNearTheirStartAndEndAtTheCounter) {
    Start(0, 100);
    UIGameController& hud = *Hud();
    hud.Coins().Seed(7);
    engine::Vector3 from = From();
    hud.EffCoinFlying(50, from, false);
    EXPECT_EQ(User().Gem(), 150);
    ASSERT_EQ(IconCount(), 10);
    ExpectScatterInCanvasUnits(from);
    world->StepSeconds(0.45);  // every icon still waits out its start delay, faded in
    engine::Vector3 goal = hud.IconGemInBoxGetGem->Transform().position();
    world->StepSeconds(1.2);
    // Landed icons go back to the pool rather than away, so the count, which includes inactive
    // icons, is still 10.
    EXPECT_EQ(IconCount(), 10);
    EXPECT_EQ(hud.Coins().PoolSize(), 10u);
    // Hands out an idle icon without switching it on: the loop below still finds each one
    // inactive.
    EXPECT_EQ(hud.GetCoinPool() != nullptr, true);
    for (const auto& child : hud.GetNode().Children()) {
        if (child->Name() != "IconGem") continue;
        EXPECT_FALSE(child->ActiveSelf());
        EXPECT_NEAR(child->Transform().position().x, goal.x, 0.5f);
        EXPECT_NEAR(child->Transform().position().y, goal.y, 0.5f);
    }
    // Now 2.15 s after the award, past the end of the count at 2.0 s.
    world->StepSeconds(0.5);
    EXPECT_EQ(Counter(), "150");
}

// The icons spread over the same share of the game in any window, wide, square or small.
TEST_F(GemEffectsTest, TheScatterIsInCanvasUnitsWhateverTheWindow) {
    Start(0, 100);
    UIGameController& hud = *Hud();
    struct WindowSize {
        int width, height;
    };
    for (WindowSize size : {WindowSize{1920, 1080}, WindowSize{1080, 1080}, WindowSize{540, 960}, WindowSize{2160, 1920}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen::SetSize(size.width, size.height);
        // Lets the canvas take up the new window size before positions are read.
        world->StepFrames(2);
        hud.Coins().Seed(7);
        hud.EffCoinFlying(50, From(), false);
        ExpectScatterInCanvasUnits(From());
        // Long enough for the icons to land and turn inactive, so the next size measures its own
        // icons only.
        world->StepSeconds(2.5);
    }
}

TEST_F(GemEffectsTest, ThePoolKeepsTwentyIconsDestroysTheRestAndIsReused) {
    Start();
    UIGameController& hud = *Hud();
    hud.EffCoinFlying(104, From(), true);  // 21 icons at once
    EXPECT_EQ(IconCount(), 21);
    EXPECT_EQ(User().Gem(), 0);  // silent: icons only
    world->StepSeconds(2.0);
    EXPECT_EQ(hud.Coins().PoolSize(), 20u);
    EXPECT_EQ(IconCount(), 20);

    hud.EffCoinFlying(1000, From(), true);  // 20 icons: all from the pool
    EXPECT_EQ(IconCount(), 20);
    EXPECT_EQ(hud.GetCoinPool(), nullptr);
    hud.EffCoinFlying(10, From(), true);  // the pool is busy: two new ones
    EXPECT_EQ(IconCount(), 22);
    // Of the 22 icons, the pool takes back 20 and the two beyond its limit are destroyed.
    world->StepSeconds(2.0);
    EXPECT_EQ(hud.Coins().PoolSize(), 20u);
    EXPECT_EQ(IconCount(), 20);
}

TEST_F(GemEffectsTest, ASecondAwardDuringACountRestartsFromTheFirstAwardsBalance) {
    Start(0, 100);
    UIGameController& hud = *Hud();
    hud.EffCoinFlying(100, From(), false);  // counts 100 → 200 from 1.0 s to 2.0 s
    world->StepSeconds(1.5);
    std::string interrupted = Counter();
    EXPECT_NE(interrupted, "100");
    EXPECT_NE(interrupted, "200");
    hud.EffCoinFlying(50, From(), false);  // counts 200 → 250 from 1.0 s after this call
    EXPECT_EQ(hud.CurrentGem(), 250);
    EXPECT_EQ(User().Gem(), 250);
    // Still inside the second count's one-second delay, so nothing may change the text yet.
    world->StepSeconds(0.9);
    EXPECT_EQ(Counter(), interrupted);  // the first count stopped where it was
    // At 1.2 s the second count is running; it begins at 200, the balance after the first award,
    // not at the interrupted number.
    world->StepSeconds(0.3);
    EXPECT_GE(std::stoi(Counter()), 200);
    world->StepSeconds(1.0);
    EXPECT_EQ(Counter(), "250");
}

TEST_F(GemEffectsTest, SpendingDuringACountShowsTheStoredBalanceAtOnce) {
    Start(0, 300);
    UIGameController& hud = *Hud();
    hud.EffCoinFlying(200, From(), false);  // 300 → 500
    world->StepSeconds(1.5);
    // The spend draws on the stored 500, not on the number still counting up, and leaves 250.
    ASSERT_TRUE(Hub()->SpendGem(250));
    EXPECT_EQ(Counter(), "250");
    world->StepSeconds(2.0);
    EXPECT_EQ(Counter(), "250");  // the count never resumes

    // The count always targets the stored balance, whatever it is told.
    User().SetGem(400);
    hud.UpdateGemTween(9999, 0);
    world->StepSeconds(2.1);
    EXPECT_EQ(Counter(), "400");
    EXPECT_EQ(hud.CurrentGem(), 400);
}

}  // namespace
