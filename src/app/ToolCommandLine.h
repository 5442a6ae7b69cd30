#pragma once

#include <CLI/CLI.hpp>

#include <optional>

namespace app {

// What a designer tool exits with when its command line or its input cannot be used.
constexpr int EXIT_BAD_INPUT = 2;

// Parses a tool's command line. Empty when the tool is to run; otherwise the exit code of a run
// the command line already ended: 0 after --help, EXIT_BAD_INPUT (with CLI11's message) for a
// refused line.
inline std::optional<int> ParseToolCommandLine(CLI::App& cli, int argc, char** argv) {
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : EXIT_BAD_INPUT;
    }
    return std::nullopt;
}

}  // namespace app
