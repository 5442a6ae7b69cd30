#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace test {

struct CommandRun {
    int exitCode;
    std::string out;
};

// Runs a shell command line and waits for it to end; its stdout.
inline CommandRun RunCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Runs the game binary with `arguments` (a shell command line; stderr joined to stdout) and waits
// for it to end. `before` is shell text run first, ending in what starts the binary ("exec ").
inline CommandRun RunBinary(const std::string& arguments, const std::string& before = "") {
    return RunCommand("{ " + before + std::string(SKETCHFILL_BINARY) + " " + arguments + "; } 2>&1");
}

}  // namespace test
