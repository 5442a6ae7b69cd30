#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/BaseController.h"
#include "core/DataManager.h"
#include "core/MainController.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "levels/LevelSceneManager.h"
#include "platform/PlatformServices.h"
#include "puzzle/GameController.h"
#include "scenes/GameScenes.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The calling thread's time on a CPU and waiting for one, in milliseconds (the kernel's
// scheduler statistics). What is left of the wall time was spent blocked: on the disk or a lock.
struct ThreadTimes {
    double running = 0;
    double waitingForCpu = 0;

    static ThreadTimes Now() {
        ThreadTimes times;
        if (FILE* stats = std::fopen("/proc/thread-self/schedstat", "r")) {
            unsigned long long running = 0;
            unsigned long long waiting = 0;
            if (std::fscanf(stats, "%llu %llu", &running, &waiting) == 2) {
                times.running = static_cast<double>(running) / 1e6;
                times.waitingForCpu = static_cast<double>(waiting) / 1e6;
            }
            std::fclose(stats);
        }
        return times;
    }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Other programs writing to the same disk: threads that write 4 MiB and flush it to the device,
// over and over, beside the game's data directory. A flush of the game's store then waits behind
// theirs, as on a phone that is installing an update.
class BusyDisk {
public:
    BusyDisk(const std::filesystem::path& dir, int writers) {
        for (int i = 0; i < writers; ++i) {
            _threads.emplace_back([this, file = dir / ("busy-" + std::to_string(i))] {
                const std::vector<char> block(4u << 20, 'x');
                while (!_stop.load()) {
                    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                    if (fd < 0) return;
                    if (::write(fd, block.data(), block.size()) < 0) _stop.store(true);
                    ::fsync(fd);
                    ::close(fd);
                }
            });
        }
    }
    ~BusyDisk() {
        _stop.store(true);
        for (auto& thread : _threads) thread.join();
    }
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;

private:
    std::atomic<bool> _stop{false};
    std::vector<std::thread> _threads;
};

// The whole game started on its first shipped level, over a data directory of its own.
class GameOnLevel {
public:
    GameOnLevel() {
        _dir = std::filesystem::temp_directory_path() / ("sketchfill-win-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        engine::Log::SetEchoToStderr(false);
        engine::Paths::SetDataDir(_dir);
        engine::PlayerPrefs::Reset();
        DataManager::ResetInstance();
        world = std::make_unique<engine::World>();
        platform::Platform::Install(platform::PlatformServices::CreateLocal({}));
        RegisterGameSceneBuilders(*world);
        engine::SceneManager::LoadScene("Boot");
        ok = StepUntilPlaying();
    }
    ~GameOnLevel() {
        platform::Platform::Uninstall();
        world.reset();
        DataManager::ResetInstance();
        engine::PlayerPrefs::Reset();
        engine::Paths::Reset();
        std::filesystem::remove_all(_dir);
    }
    GameOnLevel(const GameOnLevel&) = delete;
    GameOnLevel& operator=(const GameOnLevel&) = delete;

    GameController* Controller() const { return world->FindObjectOfType<GameController>(); }
    const std::filesystem::path& Dir() const { return _dir; }

    // Steps until a level's game controller accepts drawings (start-up waits on service threads).
    bool StepUntilPlaying() {
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            world->StepFrames(1);
            GameController* controller = Controller();
            if (controller != nullptr && controller->IsPlaying()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Back to the level just won, as the replay button does, until it plays again.
    bool Replay() {
        MainController* hub = BaseController::MainController();
        if (hub == nullptr || !hub->LevelSceneManager) return false;
        hub->LevelSceneManager->CalculateReplay();
        hub->LevelSceneManager->LoadNextLevel();
        world->StepFrames(2);
        return StepUntilPlaying();
    }

    std::unique_ptr<engine::World> world;
    bool ok = false;

private:
    std::filesystem::path _dir;
};

// The frame thread's work for one win (judge accepted: effects, HUD, reward, level advance,
// analytics), the level replayed between wins. Reported: the median and worst of the wins, and of
// the time in them that the thread was blocked: on a shared machine the wall time also holds the
// waits for a CPU, which no code of the game decides.
void MeasureWins(benchmark::State& state, int busyWriters) {
    GameOnLevel game;
    if (!game.ok) {
        state.SkipWithError("the game did not reach a playable level");
        return;
    }
    std::unique_ptr<BusyDisk> busy;
    if (busyWriters > 0) busy = std::make_unique<BusyDisk>(game.Dir(), busyWriters);
    std::vector<double> wins;
    std::vector<double> blocked;
    std::vector<double> running;
    for (auto _ : state) {
        GameController* controller = game.Controller();
        const ThreadTimes before = ThreadTimes::Now();
        const auto start = Clock::now();
        controller->ShowResultSuccess();
        const double ms = MillisecondsSince(start);
        const ThreadTimes after = ThreadTimes::Now();
        state.SetIterationTime(ms / 1000.0);
        wins.push_back(ms);
        const double scheduled = (after.running - before.running) + (after.waitingForCpu - before.waitingForCpu);
        blocked.push_back(std::max(0.0, ms - scheduled));
        running.push_back(after.running - before.running);
        state.PauseTiming();
        if (!game.Replay()) {
            state.SkipWithError("the replayed level did not start");
            break;
        }
        state.ResumeTiming();
    }
    busy.reset();
    if (wins.empty()) return;
    state.counters["win_ms_median"] = Median(wins);
    state.counters["win_ms_worst"] = *std::max_element(wins.begin(), wins.end());
    // The part of the win the frame thread spent blocked (not running, not waiting for a CPU).
    state.counters["blocked_ms_median"] = Median(blocked);
    state.counters["blocked_ms_worst"] = *std::max_element(blocked.begin(), blocked.end());
    // The part it spent running on a CPU.
    state.counters["cpu_ms_worst"] = *std::max_element(running.begin(), running.end());
}

void BM_WinFrameQuietDisk(benchmark::State& state) { MeasureWins(state, 0); }
BENCHMARK(BM_WinFrameQuietDisk)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_WinFrameBusyDisk(benchmark::State& state) { MeasureWins(state, 2); }
BENCHMARK(BM_WinFrameBusyDisk)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
