#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace test {

// A private X server for real-window tests. Xvfb picks a free display number itself and writes
// it to a pipe (-displayfd), so parallel tests never collide. By default an X server resets when
// its last client disconnects, and a reset writes the display number again: with the pipe closed
// that write is fatal and the server is gone under the game (seen on a loaded machine: a client
// that connects only briefly, a start-up probe or a tool, left the server without clients, and the
// game then ran without a window). So the server never resets (-noreset) and the pipe stays open
// while it lives.
class XvfbDisplay {
public:
    XvfbDisplay() {
        int fds[2];
        // Only Xvfb gets the pipe: the game and the tools the test starts later do not hold it open.
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            ::fcntl(fds[1], F_SETFD, 0);
            std::string fd = std::to_string(fds[1]);
            std::freopen("/dev/null", "w", stderr);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1080x1920x24", "-nolisten", "tcp",
                     "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        char buffer[16] = {};
        _pipe = fds[0];
        ssize_t got = ::read(_pipe, buffer, sizeof(buffer) - 1);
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
        if (_pipe >= 0) ::close(_pipe);
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Ok() const { return !_display.empty(); }
    const std::string& Display() const { return _display; }

private:
    pid_t _pid = -1;
    int _pipe = -1;
    std::string _display;
};

}  // namespace test
