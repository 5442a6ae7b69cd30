// The frames of a win as the player sees them: the hint path is dragged onto a level and every
// frame from the finger's lift until the result has settled is drawn, at the default window
// (540 x 960) and at the canvas' own size (1080 x 1920). The win shows the result over the whole
// screen at once; what matters is its worst frame against a frame of plain play.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "LevelTarget.h"
#include "engine/SceneLoader.h"
#include "puzzle/GameController.h"
#include "scenes/LevelProbe.h"

namespace {

// From the lift to the settled result (its tweens and the glow's first swing).
constexpr int WIN_FRAMES = 180;
// Frames of play before the drag, the baseline a win's frames are set against.
constexpr int PLAY_FRAMES = 60;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double DrawMs(LevelTarget& target) {
    const auto started = std::chrono::steady_clock::now();
    target.renderer->DrawFrame(target.world);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// One iteration is one win: the level is loaded and prepared as the game does (untimed), played
// for a second, then the drag and the win's frames are drawn. The iteration's time is the drawing
// of the win's frames; the counters give the worst and median win frame (medians over the
// iterations) and the median frame of plain play before it.
void BM_WinFrames(benchmark::State& state, const char* level) {
    LevelTarget target(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int listener = target.world.Scenes().AddLoadedListener([&](engine::Scene&) { target.renderer->Prepare(target.world); });
    std::vector<double> worst;
    std::vector<double> median;
    std::vector<double> play;
    for (auto _ : state) {
        LevelProbe probe(target.world);
        if (!probe.Load(level) || probe.Controller()->Puzzle() == nullptr) {
            state.SkipWithError("the level did not load");
            break;
        }
        std::vector<double> playFrames;
        for (int frame = 0; frame < PLAY_FRAMES; ++frame) {
            target.world.Tick(1.0 / 60.0);
            playFrames.push_back(DrawMs(target));
        }
        if (!probe.InjectDrag(probe.HintStroke())) {
            state.SkipWithError("no event system to drag with");
            break;
        }
        std::vector<double> frames;
        double total = 0;
        for (int frame = 0; frame < WIN_FRAMES; ++frame) {
            target.world.Tick(1.0 / 60.0);
            frames.push_back(DrawMs(target));
            total += frames.back();
        }
        state.SetIterationTime(total / 1000.0);
        worst.push_back(*std::max_element(frames.begin(), frames.end()));
        median.push_back(Median(frames));
        play.push_back(Median(playFrames));
    }
    target.world.Scenes().RemoveLoadedListener(listener);
    state.counters["win_worst_ms"] = Median(worst);
    state.counters["win_median_ms"] = Median(median);
    state.counters["play_median_ms"] = Median(play);
}
BENCHMARK_CAPTURE(BM_WinFrames, Level1, "Level1")
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WinFrames, Level40, "Level40")
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
