#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {

std::int64_t GenerationIn(const engine::PreferencesStore& store) {
    return nlohmann::json::parse(store.GetString("UserData", "{\"Gem\":0}")).at("Gem").get<std::int64_t>();
}

// Saves the generations after the stored one until killed, reporting each save on `report` once
// the disk holds it.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int report) {
    engine::PreferencesStore store(file);
    for (std::int64_t generation = GenerationIn(store) + 1;; ++generation) {
        store.SetString("UserData", nlohmann::json{{"Gem", generation}}.dump());
        if (!store.Save()) ::_exit(1);
        if (::write(report, &generation, sizeof generation) != sizeof generation) ::_exit(1);
    }
}

// The newest generation the child reported as saved (0 when none).
std::int64_t LastReported(int report) {
    std::int64_t last = 0;
    std::int64_t generation = 0;
    while (::read(report, &generation, sizeof generation) == sizeof generation) last = generation;
    return last;
}


// A writer killed at random moments, hundreds of times: every restart finds a store that parses,
// holds the last completed save or the one in flight, and no temporary file survives it.
TEST(PreferencesKillTest, KillsDuringSavesNeverTearOrLoseACompletedSave) {
    test::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMicros(0, 2000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int kills = 0;
    int killedMidWrite = 0;
    engine::Log::SetEchoToStderr(false);
    std::int64_t before = 0;
    while (kills < 300 && std::chrono::steady_clock::now() < deadline) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(file, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Once the first save is done the child is in its loop; the kill then lands at a random
        // point of a save (or between two).
        std::int64_t first = 0;
        if (::read(pipeEnds[0], &first, sizeof first) != sizeof first) first = 0;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::int64_t completed = std::max(first, LastReported(pipeEnds[0]));
        ::close(pipeEnds[0]);
        ++kills;

        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            if (entry.path().filename().string().find(".tmp.") != std::string::npos) ++killedMidWrite;
        }
        const std::int64_t stored = GenerationIn(engine::PreferencesStore(file));
        // A child killed before its first completed save leaves the last generation before it.
        const std::int64_t last = std::max(completed, before);
        ASSERT_GE(stored, last) << "kill " << kills;
        ASSERT_LE(stored, last + 1) << "kill " << kills;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            ASSERT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
            ASSERT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
        }
        before = stored;
    }
    engine::Log::SetEchoToStderr(true);
    EXPECT_GE(kills, 100);
    std::printf("%d kills, %d during a write, %lld generations saved\n", kills, killedMidWrite,
                static_cast<long long>(before));
}

}  // namespace
