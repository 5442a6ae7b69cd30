#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// The game binary sits next to the benchmark binary.
std::filesystem::path GameBinary() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path() / "sketchfill";
}

// One headless autoplay run of the real binary, fresh data directory, no remote source; the
// report it writes, or null when it failed.
nlohmann::json Autoplay(int levels) {
    auto dir = std::filesystem::temp_directory_path() / ("sketchfill-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto report = dir / "report.json";
    std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + GameBinary().string() +
                          " --autoplay --fast --levels " + std::to_string(levels) + " --data-dir " + dir.string() +
                          " --report " + report.string() + " >/dev/null 2>&1";
    std::system(command.c_str());
    nlohmann::json json;
    std::ifstream in(report);
    if (in) json = nlohmann::json::parse(in, nullptr, false);
    std::filesystem::remove_all(dir);
    return json;
}

// Process start to the first frame in which level 1 accepts a stroke (target: under 1 s).
void BM_StartToFirstAcceptingFrame(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        auto report = Autoplay(1);
        if (!report.is_object()) {
            state.SkipWithError("autoplay failed");
            return;
        }
        seconds = report.value("first_accepting_frame_seconds", -1.0);
        state.SetIterationTime(seconds);
    }
    state.counters["first_accepting_s"] = seconds;
}
BENCHMARK(BM_StartToFirstAcceptingFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Game seconds per wall second of `--autoplay --fast` over 30 levels (target: at least 20).
void BM_AutoplayFastSpeed(benchmark::State& state) {
    for (auto _ : state) {
        auto report = Autoplay(30);
        if (!report.is_object()) {
            state.SkipWithError("autoplay failed");
            return;
        }
        state.counters["game_s_per_wall_s"] = report.value("game_seconds_per_wall_second", 0.0);
        state.counters["levels_won"] = report.value("levels_won", 0);
    }
}
BENCHMARK(BM_AutoplayFastSpeed)->Iterations(1)->Unit(benchmark::kSecond);

// Resident memory after 430 autoplayed levels against after 10 (target: within 20 MB).
void BM_ResidentMemoryOver430Levels(benchmark::State& state) {
    for (auto _ : state) {
        auto report = Autoplay(430);
        if (!report.is_object() || report["levels"].size() < 430) {
            state.SkipWithError("autoplay failed");
            return;
        }
        double at10 = report["levels"][9].value("resident_kb", 0.0);
        double at430 = report["levels"][429].value("resident_kb", 0.0);
        state.counters["rss_10_levels_mb"] = at10 / 1024;
        state.counters["rss_430_levels_mb"] = at430 / 1024;
        state.counters["growth_mb"] = (at430 - at10) / 1024;
    }
}
BENCHMARK(BM_ResidentMemoryOver430Levels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
