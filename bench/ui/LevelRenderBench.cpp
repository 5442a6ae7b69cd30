// Drawing a level scene with the software renderer, the way the headless game draws it: one frame
// at the default window (540 x 960) and at the canvas' own size (1080 x 1920, a phone's), and the
// first frame after a level was loaded.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "LevelTarget.h"
#include "engine/Node.h"
#include "engine/SceneLoader.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Renderer.h"
#include "puzzle/GameController.h"
#include "scenes/LevelProbe.h"
#include "scenes/LevelScene.h"

namespace {

// A pixel in a corner that changes every frame, so that every frame drawn is a new one.
engine::Image& Ticker(engine::World& world) {
    engine::Node* canvas = world.FindObjectOfType<GameController>()->GetNode().Parent();
    engine::Node& node = canvas->CreateChild("BenchTicker");
    node.Transform().anchorMin = node.Transform().anchorMax = {0, 0};
    node.Transform().sizeDelta = {2, 2};
    return node.AddComponent<engine::Image>();
}

// One frame of a level being played, drawn in full: logic is stepped outside the timing.
void BM_LevelFrameRender(benchmark::State& state, const char* level) {
    LevelTarget target(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    LevelProbe probe(target.world);
    if (!probe.Load(level) || probe.Controller()->Puzzle() == nullptr) {
        state.SkipWithError("the level did not load");
        return;
    }
    target.world.StepSeconds(1.0);
    engine::Image& ticker = Ticker(target.world);
    target.renderer->DrawFrame(target.world);
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ticker.SetColor({1, 1, 1, (++frame % 2) != 0 ? 0.5f : 0.6f});
        target.world.Tick(1.0 / 60.0);
        state.ResumeTiming();
        target.renderer->DrawFrame(target.world);
    }
    state.counters["draw_calls"] = target.renderer->LastDrawCalls();
}
BENCHMARK_CAPTURE(BM_LevelFrameRender, Level1, "Level1")->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrameRender, Level40, "Level40")->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The frame in which a new level first shows, at 540 x 960: levels alternate, so each one's art
// is new to the frame that draws it (nothing else holds it). As in the game, the renderer
// prepares a scene when it has loaded (that time is the load's).
void BM_FirstFrameOfNewLevel(benchmark::State& state) {
    LevelTarget target(540, 960);
    const int listener = target.world.Scenes().AddLoadedListener([&](engine::Scene&) { target.renderer->Prepare(target.world); });
    const std::string levels[] = {"Level1", "Level40", "Level77", "Level120"};
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LevelProbe probe(target.world);
        const bool loaded = probe.Load(levels[next++ % 4]);
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("the level did not load");
            return;
        }
        target.renderer->DrawFrame(target.world);
    }
    target.world.Scenes().RemoveLoadedListener(listener);
}
BENCHMARK(BM_FirstFrameOfNewLevel)->Unit(benchmark::kMillisecond);

}  // namespace
