#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// The game binary running headless in the background with `arguments`, with its log lines
// (stderr) readable one by one; killed when the object goes.
class HeadlessGame {
public:
    explicit HeadlessGame(std::vector<std::string> arguments) {
        // Everything the child needs is made before the fork: it only redirects and execs.
        std::vector<std::string> args{SKETCHFILL_BINARY};
        args.insert(args.end(), arguments.begin(), arguments.end());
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
    ~HeadlessGame() {
        Kill();
        if (_lines != nullptr) std::fclose(_lines);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    pid_t Pid() const { return _pid; }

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
        while (WaitForLine("\x01")) {
        }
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

// The arguments of a game that plays by itself over `dataDir` as fast as it can (`levels` 0: on
// and on).
inline std::vector<std::string> SelfPlaying(const std::filesystem::path& dataDir, int levels = 0) {
    // --verbose: the tests wait for debug lines, which the terminal shows only then.
    std::vector<std::string> args{"--autoplay", "--fast", "--verbose", "--data-dir", dataDir.string()};
    if (levels > 0) args.insert(args.end(), {"--levels", std::to_string(levels)});
    return args;
}

}  // namespace test
