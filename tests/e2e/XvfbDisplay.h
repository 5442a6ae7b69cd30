#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace test {

// A private X server for real-window tests. Xvfb picks a free display number itself and writes
// it to a pipe (-displayfd), so parallel tests never collide.
class XvfbDisplay {
public:
    XvfbDisplay() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            ::close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            std::freopen("/dev/null", "w", stderr);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1080x1920x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        char buffer[16] = {};
        ssize_t got = ::read(fds[0], buffer, sizeof(buffer) - 1);
        ::close(fds[0]);
        if (got > 0) {
            _display = ":" + std::string(buffer, static_cast<std::size_t>(got));
            while (!_display.empty() && (_display.back() == '\n' || _display.back() == ' ')) _display.pop_back();
        }
    }
    ~XvfbDisplay() {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Ok() const { return !_display.empty(); }
    const std::string& Display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display;
};

}  // namespace test
