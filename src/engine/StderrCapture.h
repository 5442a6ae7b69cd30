#pragma once

#include <cstdio>
#include <string>

namespace engine {

// Catches what the process writes to its standard error while it lives: libraries that print
// there directly (the audio library's complaints about a machine without a sound card) stay off
// the terminal, and the text comes back for the log file. The game's own log reaches the
// terminal through a stream of its own and is not caught.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Puts standard error back and returns what was caught (once; empty after).
    std::string Release();

private:
    int _saved = -1;
    std::FILE* _caught = nullptr;
};

}  // namespace engine
