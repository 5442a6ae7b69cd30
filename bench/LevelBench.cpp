// A level scene: loading and building it from its template, and one frame of its logic (input,
// starts, updates, routines, tweens, skeleton and particle updates; no rasterising).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "puzzle/GameController.h"
#include "puzzle/WinConfettiEffect.h"
#include "scenes/LevelProbe.h"
#include "scenes/LevelScene.h"

namespace {

struct LevelWorld {
    LevelWorld() {
        engine::Log::SetEchoToStderr(false);
        RegisterLevelScenes(world);
    }
    engine::World world;
    engine::EventSystem events{world};
};

// From the load request to the level's controller set up: read, validate and build the template,
// build the shell around it, wake and start every component.
void BM_LevelLoadAndBuild(benchmark::State& state, const char* level) {
    LevelWorld setup;
    engine::SceneManager::LoadScene(level);
    setup.world.StepFrames(2);
    GameController* first = setup.world.FindObjectOfType<GameController>();
    if (first == nullptr || first->Puzzle() == nullptr || first->IsDrawingLocked) {
        state.SkipWithError("the level did not load");
        return;
    }
    for (auto _ : state) {
        engine::SceneManager::LoadScene(level);
        setup.world.StepFrames(2);
        benchmark::DoNotOptimize(setup.world.FindObjectOfType<GameController>());
    }
}
BENCHMARK_CAPTURE(BM_LevelLoadAndBuild, Level1, "Level1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelLoadAndBuild, Level7_Winter, "Level7_Winter")->Unit(benchmark::kMillisecond);

// One frame of a level being played (characters animating, tutorial hand looping), and of a
// solved one (result animations, confetti in the air).
void BM_LevelFrame(benchmark::State& state, bool solved) {
    LevelWorld setup;
    LevelProbe probe;
    if (!probe.Load("Level1") || probe.Controller()->Puzzle() == nullptr) {
        state.SkipWithError("the level did not load");
        return;
    }
    setup.world.StepSeconds(1.0);
    if (solved) probe.Drag(probe.HintStroke());
    WinConfettiEffect& confetti = *probe.Controller()->WinConfettiEffect;
    int frame = 0;
    for (auto _ : state) {
        // Confetti flies for about three seconds after a win: keep it in the air.
        if (solved && ++frame % 120 == 0) {
            state.PauseTiming();
            confetti.Hide();
            confetti.Show();
            state.ResumeTiming();
        }
        setup.world.Tick(1.0 / 60.0);
    }
    int particles = 0;
    for (const auto& node : confetti.ConfettiObjects) particles += node->GetComponent<engine::ParticleSystem>()->ParticleCount();
    state.counters["particles"] = particles;
}
BENCHMARK_CAPTURE(BM_LevelFrame, playing, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, solved, true)->Unit(benchmark::kMicrosecond);

}  // namespace
