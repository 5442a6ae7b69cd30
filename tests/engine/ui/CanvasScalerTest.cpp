#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Camera.h"

namespace {

using engine::Rect;
using engine::Vector3;

struct LetterboxCase {
    int width, height;
    float scale;
    Rect area;
};

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, FitsTheReferenceCanvasInsideTheScreenCentred) {
    const LetterboxCase& c = GetParam();
    test::UiTestScene ui(c.width, c.height);
    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), c.scale);
    EXPECT_EQ(ui.canvas->ScreenArea(), c.area);
    // The canvas's corners land on the corners of the covered area.
    Vector3 corners[4];
    ui.canvasNode->Transform().GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, c.area.xMin(), 1e-3);
    EXPECT_NEAR(corners[0].y, c.area.yMin(), 1e-3);
    EXPECT_NEAR(corners[2].x, c.area.xMax(), 1e-3);
    EXPECT_NEAR(corners[2].y, c.area.yMax(), 1e-3);
    // A node anchored to the canvas's top-right corner sits there on screen.
    auto& corner = ui.canvasNode->CreateChild("corner").Transform();
    corner.anchorMin = corner.anchorMax = {1, 1};
    EXPECT_NEAR(corner.position().x, c.area.xMax(), 1e-3);
    EXPECT_NEAR(corner.position().y, c.area.yMax(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, Letterbox,
                         ::testing::Values(LetterboxCase{1080, 1920, 1, {0, 0, 1080, 1920}},
                                           LetterboxCase{540, 960, 0.5f, {0, 0, 540, 960}},
                                           // too wide: bars left and right
                                           LetterboxCase{1000, 960, 0.5f, {230, 0, 540, 960}},
                                           // too tall: bars top and bottom
                                           LetterboxCase{540, 1200, 0.5f, {0, 120, 540, 960}}));

TEST(CanvasScaler, ConstantPixelSizeCoversTheWholeScreen) {
    engine::CanvasScaler scaler;
    scaler.mode = engine::CanvasScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2;
    const auto fit = scaler.Compute(800, 600);
    EXPECT_FLOAT_EQ(fit.scale, 2);
    EXPECT_EQ(fit.size, engine::Vector2(400, 300));
    EXPECT_EQ(fit.screenArea, Rect(0, 0, 800, 600));
}

TEST(CanvasScaler, CanvasFollowsAScreenResizeOnTheNextFrame) {
    test::UiTestScene ui;
    engine::Screen::SetSize(540, 960);
    ui.world.StepFrames(1);
    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(ui.canvasNode->Transform().position(), Vector3(270, 480, 0));
}

TEST(Camera, MapsWorldToScreenAsTheIdentityAndViewportToPixels) {
    test::UiTestScene ui(540, 960);
    const auto& camera = engine::Camera::Main();
    EXPECT_EQ(camera.WorldToScreenPoint({12, 34, 0}), Vector3(12, 34, 0));
    EXPECT_EQ(camera.ScreenToWorldPoint({12, 34, 5}), Vector3(12, 34, 5));
    EXPECT_EQ(camera.ViewportToScreenPoint({0.5f, 0.25f, 0}), Vector3(270, 240, 0));
    EXPECT_EQ(camera.ScreenToViewportPoint({270, 240, 0}), Vector3(0.5f, 0.25f, 0));
}

// The drawing surface converts a screen point into fractions of its own rectangle through its
// world-to-local transform; check that chain on a scaled, letterboxed canvas.
TEST(Conversions, ScreenPointToNormalisedRectangleThroughTheCanvas) {
    test::UiTestScene ui(1000, 960);  // scale 0.5, bars of 230 px left and right
    engine::Node& surface = ui.Box("surface", {100, 200, 800, 1200});
    const auto& t = surface.Transform();
    auto normalise = [&](Vector3 screen) {
        const Vector3 local = t.InverseTransformPoint(engine::Camera::Main().ScreenToWorldPoint(screen));
        const Rect r = t.rect();
        return engine::Vector2{(local.x - r.xMin()) / r.width, (local.y - r.yMin()) / r.height};
    };
    // Canvas (100, 200) is screen (230 + 50, 100); the far corner (900, 1400) is (680, 700).
    EXPECT_EQ(normalise({280, 100, 0}), engine::Vector2(0, 0));
    EXPECT_EQ(normalise({680, 700, 0}), engine::Vector2(1, 1));
    const engine::Vector2 mid = normalise({480, 400, 0});
    EXPECT_NEAR(mid.x, 0.5f, 1e-5);
    EXPECT_NEAR(mid.y, 0.5f, 1e-5);
    // And back: fractions → local → world → screen.
    const Rect r = t.rect();
    const Vector3 world = t.TransformPoint({r.xMin() + 0.25f * r.width, r.yMin() + 0.75f * r.height, 0});
    EXPECT_NEAR(world.x, 380, 1e-3);
    EXPECT_NEAR(world.y, 550, 1e-3);
}

}  // namespace
