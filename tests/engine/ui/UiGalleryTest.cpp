/*
 * Checks the widget gallery in two ways. One test builds the scene in this process, draws it into
 * an offscreen surface and samples pixels; the other runs the real program as a child process and
 * reads back the PNG it leaves.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "OffscreenTarget.h"
#include "TestDirs.h"
#include "app/UiGallery.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Renderer.h"

namespace {

// Compares red, green and blue separately and leaves alpha out; a difference equal to the
// tolerance still passes.
bool Close(SDL_Color c, int r, int g, int b, int tolerance = 8) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

TEST(UiGallery, ShowsItsWidgetsAtTheDefaultWindowSize) {
    engine::World world;
    test::OffscreenTarget target(540, 960);
    engine::Renderer renderer(target.renderer);
    // The builder must be registered under the scene's name before that name is loaded.
    engine::SceneManager::Register(app::UI_GALLERY_SCENE, app::BuildUiGallery);
    engine::SceneManager::LoadScene(app::UI_GALLERY_SCENE);
    world.StepFrames(2);
    renderer.DrawFrame(world);
    // Paper background, the teal "Next" button and the orange "Claim" button (canvas units / 2).
    EXPECT_TRUE(Close(target.At(10, 10), 0xf4, 0xef, 0xe6));
    EXPECT_TRUE(Close(target.At(40, 525), 0x2a, 0x9d, 0x8f));
    EXPECT_TRUE(Close(target.At(210, 525), 0xe7, 0x6f, 0x51));
    // The title is dark ink on the paper.
    int ink = 0;
    // Counts ink along a single row instead of testing fixed points, so the check does not hang on
    // where each glyph falls.
    for (int x = 40; x < 500; ++x) {
        if (Close(target.At(x, 920), 0x2b, 0x2d, 0x42, 30)) ++ink;
    }
    EXPECT_GT(ink, 20);
}

TEST(UiGallery, CommandLineWritesAScreenshot) {
    test::TempDir dir;
    const auto shot = dir.Path() / "gallery.png";
    const std::string command = std::string(SKETCHFILL_BINARY) + " --headless --ui-gallery --data-dir " +
                                dir.Path().string() + " --screenshot " + shot.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    SDL_FreeSurface(loaded);
}

}  // namespace
