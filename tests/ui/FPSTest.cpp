/*
 * Runs the frame-rate display in a small UI scene and checks the text it shows, the frame settings
 * it applies and its count of finished pauses.
 */
#include <gtest/gtest.h>

#include "../engine/ui/UiTestScene.h"
#include "engine/FrameSettings.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "ui/FPS.h"

namespace {

TEST(FPSTest, ShowsTheSmoothedFrameRateAndCountsReturnsFromTheBackground) {
    engine::Log::SetEchoToStderr(false);
    engine::Log::ClearRecent();
    test::UiTestScene ui;
    engine::Node& node = ui.Box("Fps", {0, 0, 400, 100});
    auto& meter = node.CreateChild("Meter").AddComponent<engine::Text>();
    auto& status = node.CreateChild("Status").AddComponent<engine::Text>();
    // Starts hidden, so the active check below proves that the component itself turns the meter
    // on.
    meter.GetNode().SetActive(false);
    auto& fps = node.AddComponent<FPS>();
    fps.FpsMeter = &meter;
    fps.StatusText = &status;
    ui.world.StepSeconds(3);  // the smoothing settles on the frame time
    EXPECT_TRUE(meter.GetNode().ActiveSelf());
    EXPECT_EQ(meter.text(), "60 fps");
    EXPECT_EQ(engine::FrameSettings::TargetFrameRate, 60);
    EXPECT_FALSE(engine::FrameSettings::VSync);

    // Two full pause and resume pairs: the status must read 2, one per pair, where counting every
    // notification would give 4.
    ui.world.NotifyPause(true);
    ui.world.NotifyPause(false);
    ui.world.NotifyPause(true);
    ui.world.NotifyPause(false);
    EXPECT_TRUE(engine::Log::RecentContains("-- On Inactive Game --"));
    EXPECT_TRUE(engine::Log::RecentContains("-- On Resume Game --"));
    EXPECT_EQ(status.text(), "2");
    EXPECT_EQ(FPS::FormatFps(1.0f / 30), "30 fps");
    // A frame time of zero has no rate; it reads as 0.
    EXPECT_EQ(FPS::FormatFps(0), "0 fps");
}

}  // namespace
