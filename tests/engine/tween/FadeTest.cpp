/*
 * Checks fades and colour tweens on images, texts and canvas groups by stepping a TweenWorld to a
 * known time and reading the colour there. The cases cover what a fade leaves alone, what its
 * completion callback sees, and what happens when its target is destroyed on the way.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Tweens;

// The night overlay: fades out, then is hidden and made opaque white again so that showing it
// later shows it at full strength.
TEST(FadeTest, FadingMovesOnlyTheAlphaAndTheCompletionSeesTheEnd) {
    test::TweenWorld scene;
    auto& overlay = scene.node.AddComponent<engine::Image>();
    overlay.SetColor(Color{0.2f, 0.2f, 0.4f, 0.8f});
    Tweens::Fade(overlay, 0.0f, 0.3f)->SetEase(Ease::Linear).OnComplete([&] {
        EXPECT_EQ(overlay.color().a, 0.0f);
        scene.node.SetActive(false);
        overlay.SetColor(Color::White());
    });
    scene.world.StepSeconds(0.15);
    // Half of 0.3 s has passed on a linear ease, so the alpha is halfway from 0.8 to 0.
    EXPECT_NEAR(overlay.color().a, 0.4f, 1e-4f);
    overlay.SetColor(Color{1, 0, 0, overlay.color().a});  // someone recolours it mid-fade
    scene.world.StepSeconds(0.05);
    EXPECT_EQ(overlay.color().r, 1.0f) << "the fade keeps the colour it finds";
    scene.world.StepSeconds(0.1);
    // The callback's white must be the last write. If the fade set its end value after calling
    // back, the alpha would be 0 here.
    EXPECT_EQ(overlay.color(), Color::White());
    EXPECT_FALSE(scene.node.ActiveSelf());
}

TEST(FadeTest, TextsImagesAndGroupsFadeInWithTheirEase) {
    test::TweenWorld scene;
    auto& icon = scene.node.CreateChild("icon").AddComponent<engine::Image>();
    auto& label = scene.node.CreateChild("label").AddComponent<engine::Text>();
    auto& group = scene.node.AddComponent<engine::CanvasGroup>();
    icon.SetColor(Color{1, 1, 1, 0});
    label.SetColor(Color{0, 0, 0, 0});
    group.alpha = 0;
    Tweens::Fade(icon, 1.0f, 0.4f)->SetEase(Ease::InFlash);
    Tweens::ColorTo(label, Color{1, 0.5f, 0, 1}, 0.4f)->SetEase(Ease::Linear);
    // No SetEase, so the default OutQuad applies: 1 - 0.5 * 0.5 = 0.75 at half time.
    Tweens::Fade(group, 1.0f, 0.4f);
    scene.world.StepSeconds(0.2);
    EXPECT_NEAR(icon.color().a, 0.25f, 1e-3f);  // the first flash
    // ColorTo moves every channel: green is halfway from 0 to 0.5.
    EXPECT_NEAR(label.color().g, 0.25f, 1e-3f);
    EXPECT_NEAR(label.color().a, 0.5f, 1e-3f);
    EXPECT_NEAR(group.alpha, 0.75f, 1e-3f);
    EXPECT_TRUE(Tweens::IsTweening(icon));
    EXPECT_FALSE(Tweens::IsTweening(scene.node)) << "graphic tweens target the graphic";
    scene.world.StepSeconds(0.2);
    EXPECT_EQ(icon.color(), Color::White());
    EXPECT_EQ(label.color(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(group.alpha, 1.0f);
}

TEST(FadeTest, AFadeOfADestroyedGraphicStopsSilently) {
    test::TweenWorld scene;
    auto& image = scene.node.AddComponent<engine::Image>();
    test::Counter completed;
    Tweens::Fade(image, 0.0f, 0.5f)->OnComplete(completed.Callback());
    // Lets the fade get under way, so that it loses its target while running.
    scene.world.StepFrames(2);
    // Only the component goes; its node lives on.
    engine::Destroy(&image);
    scene.world.StepSeconds(1.0);
    EXPECT_EQ(completed.calls, 0);
    // The tween must leave the manager too, and not just stay silent.
    EXPECT_EQ(scene.Manager().ActiveCount(), 0u);
}

}  // namespace
