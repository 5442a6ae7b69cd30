/*
 * Measures two operations on one gallery scene: drawing it with SDL's software renderer and
 * finding the topmost hit at a fixed point. GalleryFrame registers, loads, steps and draws the
 * scene before any timing starts. Each benchmark builds its own GalleryFrame and does not step the
 * world inside its loop.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/UiGallery.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Renderer.h"

namespace {

// The gallery holds every kind of graphic, so it stands in for a busy game screen.
struct GalleryFrame {
    GalleryFrame() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<engine::Renderer>(sdl);
        renderer->SetScreenFormat(surface->format->format);
        engine::SceneManager::Register(app::UI_GALLERY_SCENE, app::BuildUiGallery);
        engine::SceneManager::LoadScene(app::UI_GALLERY_SCENE);
        world.StepFrames(2);
        renderer->DrawFrame(world);  // rasterise sprites and text once
    }
    // Teardown runs in reverse of construction: the engine renderer was built on sdl, and sdl
    // draws into the surface. Without the explicit reset, the member would be destroyed only after
    // both were gone.
    ~GalleryFrame() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    engine::World world;
    engine::EventSystem events{world};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
};

void BM_DrawGalleryFrameSoftware(benchmark::State& state) {
    GalleryFrame frame;
    for (auto _ : state) frame.renderer->DrawFrame(frame.world);
    state.counters["draw_calls"] = frame.renderer->LastDrawCalls();
}
BENCHMARK(BM_DrawGalleryFrameSoftware)->Unit(benchmark::kMicrosecond);

void BM_RaycastGallery(benchmark::State& state) {
    GalleryFrame frame;
    for (auto _ : state) benchmark::DoNotOptimize(frame.events.RaycastTop({100, 520}));
}
BENCHMARK(BM_RaycastGallery)->Unit(benchmark::kMicrosecond);

}  // namespace
