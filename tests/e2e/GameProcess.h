#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Resources.h"

namespace test {

// The game binary running in the background on a display, with its own data directory; ended
// (as a window manager would close it) when the object goes.
class GameProcess {
public:
    GameProcess(const std::string& display, const std::filesystem::path& dataDir, std::vector<std::string> args = {})
        : _dataDir(dataDir) {
        std::string suppressions = std::string(SKETCHFILL_SOURCE_DIR) + "/tests/e2e/gl-driver.supp";
        std::vector<std::string> argv{SKETCHFILL_BINARY, "--data-dir", dataDir.string()};
        argv.insert(argv.end(), args.begin(), args.end());
        _pid = ::fork();
        if (_pid == 0) {
            ::unsetenv("SDL_VIDEODRIVER");
            ::setenv("DISPLAY", display.c_str(), 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The X11 and GL driver stack keeps allocations and runs threads the sanitizers
            // cannot see into (see WindowedRunTest).
            ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            ::setenv("TSAN_OPTIONS", ("suppressions=" + suppressions).c_str(), 1);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            std::vector<char*> raw;
            for (auto& arg : argv) raw.push_back(arg.data());
            raw.push_back(nullptr);
            ::execv(raw[0], raw.data());
            ::_exit(127);
        }
    }
    ~GameProcess() { Stop(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return _pid > 0; }

    // Asks the game to quit (SDL turns the signal into a quit request) and waits for it; the exit
    // status, or -1 when it had to be killed.
    int Stop() {
        if (_pid <= 0) return _status;
        ::kill(_pid, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (::waitpid(_pid, &_status, WNOHANG) == _pid) {
                _pid = -1;
                return WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, &_status, 0);
        _pid = -1;
        return -1;
    }

    // Polls the game's log until it holds `text` (after `from` characters); its position then.
    std::size_t WaitForLog(const std::string& text, std::size_t from = 0, double timeoutSeconds = 30) const {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (auto log = engine::ReadFileText(_dataDir / "sketchfill.log")) {
                auto at = log->find(text, from);
                if (at != std::string::npos) return at;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::string::npos;
    }

private:
    std::filesystem::path _dataDir;
    pid_t _pid = -1;
    int _status = 0;
};

}  // namespace test
