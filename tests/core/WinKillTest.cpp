#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {

// The game binary playing by itself (headless, as fast as it can) over `dataDir`, with its log
// lines (stderr) readable one by one.
class SelfPlayingGame {
public:
    SelfPlayingGame(const std::filesystem::path& dataDir, const std::string& levels) {
        // Everything the child needs is made before the fork: it only redirects and execs.
        std::vector<std::string> args{SKETCHFILL_BINARY, "--autoplay", "--fast", "--data-dir", dataDir.string()};
        if (!levels.empty()) args.insert(args.end(), {"--levels", levels});
        std::vector<std::string> env{"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=dummy"};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view name(*entry);
            if (!name.starts_with("SDL_") && !name.starts_with("DISPLAY=") && !name.starts_with("WAYLAND_DISPLAY=")) {
                env.emplace_back(name);
            }
        }
        std::vector<char*> argv = Pointers(args);
        std::vector<char*> envp = Pointers(env);
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(ends[1], STDERR_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(devNull);
        ::close(ends[1]);
        _lines = ::fdopen(ends[0], "r");
    }
    ~SelfPlayingGame() {
        Kill();
        if (_lines != nullptr) std::fclose(_lines);
    }
    SelfPlayingGame(const SelfPlayingGame&) = delete;
    SelfPlayingGame& operator=(const SelfPlayingGame&) = delete;

    // Reads log lines until one holds `text`; false when the game ended first.
    bool WaitForLine(const char* text) {
        char line[8192];
        while (_lines != nullptr && std::fgets(line, sizeof line, _lines) != nullptr) {
            if (std::strstr(line, text) != nullptr) return true;
        }
        return false;
    }
    // Waits for the game to end by itself; its exit code, or -1.
    int Wait() {
        WaitForLine("\x01never");
        return Reap();
    }
    void Kill() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        Reap();
    }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (auto& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }
    int Reap() {
        if (_pid <= 0) return -1;
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t _pid = -1;
    FILE* _lines = nullptr;
};

struct StoredProgress {
    int level = -1;
    int gems = -1;
};

StoredProgress ReadProgress(const std::filesystem::path& dataDir) {
    engine::PreferencesStore store(dataDir / "prefs.json");
    auto user = nlohmann::json::parse(store.GetString("UserData"), nullptr, false);
    if (!user.is_object()) return {};
    return {user.value("CurrentLevel", -1), user.value("Gem", -1)};
}

// Every won level pays its 10 gems once: after the first-start gift of 250, the stored balance
// and the stored level agree whenever the game is killed, however close to a win the kill lands.
TEST(WinKillTest, AKillAtTheMomentOfWinningNeverPaysALevelTwice) {
    test::TempDir dir;
    engine::Log::SetEchoToStderr(false);
    {
        SelfPlayingGame first(dir.Path(), "1");
        ASSERT_EQ(first.Wait(), 0);
    }
    StoredProgress progress = ReadProgress(dir.Path());
    ASSERT_EQ(progress.level, 1);
    ASSERT_EQ(progress.gems, 260);

    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> winsBeforeKill(1, 3);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    int kills = 0;
    while (kills < 40 && std::chrono::steady_clock::now() < deadline) {
        SelfPlayingGame game(dir.Path(), "");
        // The reward's log line is written as the gems are paid, before the level advances.
        bool won = true;
        for (int wins = winsBeforeKill(random); won && wins > 0; --wins) won = game.WaitForLine("==> Gem: slient");
        ASSERT_TRUE(won) << "the game stopped before its win";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        game.Kill();
        ++kills;
        const StoredProgress after = ReadProgress(dir.Path());
        ASSERT_GE(after.level, progress.level) << "kill " << kills;
        ASSERT_EQ(after.gems, 250 + 10 * after.level) << "kill " << kills << " at level " << after.level;
        progress = after;
    }
    engine::Log::SetEchoToStderr(true);
    EXPECT_GE(kills, 10);
    std::printf("%d kills, reached level %d\n", kills, progress.level);
}

}  // namespace
