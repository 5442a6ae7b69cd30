#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../engine/ui/OffscreenTarget.h"
#include "HudFixture.h"
#include "engine/World.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Screen.h"
#include "puzzle/GameController.h"
#include "puzzle/PuzzleObject.h"
#include "scenes/LevelProbe.h"

namespace {

// The first row and column at which two surfaces of the same size differ, or "" when none.
std::string FirstDifference(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            if (std::memcmp(rowA + x * 4, rowB + x * 4, 4) != 0) return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "";
}

// The game as a player sees it: the HUD over the first level, a stroke dragged at a finger's pace,
// the win with its result and popups. The frames are drawn as the game draws them, redrawing only
// where they changed over a layer cache, and every one must be the picture a renderer drawing the
// frame afresh makes.
class PlayFramesTest : public test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        shippedLevels = true;
    }
};

TEST_F(PlayFramesTest, FramesOfPlayAndOfTheWinEqualFramesDrawnAfresh) {
    Start();
    GameController* controller = world->FindObjectOfType<GameController>();
    ASSERT_NE(controller, nullptr);
    // A quarter of the canvas' size each way keeps the frames cheap; the screen follows the target.
    const int width = engine::Screen::Width() / 4;
    const int height = engine::Screen::Height() / 4;
    test::OffscreenTarget target(width, height);
    test::OffscreenTarget fresh(width, height);
    engine::Renderer renderer(target.renderer);
    renderer.SetScreenFormat(target.surface->format->format);
    renderer.DrawFrame(*world);
    int framesDrawn = 0;
    std::int64_t pixelsDrawn = 0;
    auto frame = [&](const char* what, int index) {
        world->StepFrames(1);
        renderer.DrawFrame(*world);
        if (!renderer.LastFrameDrawn()) return;
        ++framesDrawn;
        pixelsDrawn += renderer.LastChangedPixels();
        engine::Renderer afresh(fresh.renderer);
        afresh.SetScreenFormat(fresh.surface->format->format);
        afresh.DrawFrame(*world);
        const std::string difference = FirstDifference(target.surface, fresh.surface);
        EXPECT_EQ(difference, "") << what << " frame " << index;
    };
    for (int i = 0; i < 20; ++i) frame("play", i);
    const auto stroke = LevelProbe::Densify(*controller->Puzzle()->HintPoints(), 15);
    events->InjectPointerDown(stroke.front());
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        events->InjectPointerMove(stroke[i]);
        frame("stroke", static_cast<int>(i));
    }
    events->InjectPointerUp(stroke.back());
    for (int i = 0; i < 150; ++i) frame("win", i);
    EXPECT_GT(framesDrawn, 100);
    // Most frames change a part of the screen only.
    EXPECT_LT(pixelsDrawn, static_cast<std::int64_t>(framesDrawn) * width * height / 2);
}

}  // namespace
