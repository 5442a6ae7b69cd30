#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The game's log. Every line goes to stderr, to the log file in the data directory (once one is
// opened) and to an in-memory ring that the in-game console shows. Safe to call from any thread:
// platform services log from their own worker threads.
class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Opens (appending) the log file; lines written before that stay only in the ring and stderr.
    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();

    // Lines kept for the console, oldest first.
    static std::vector<LogLine> Recent();
    static void ClearRecent();
    static constexpr std::size_t RING_CAPACITY = 512;

    // Tests silence stderr to keep their output readable; the ring and file still get every line.
    static void SetEchoToStderr(bool echo);
    static void SetMinimumLevel(LogLevel level);

    // True when any kept line contains `fragment`; handy for tests and the console filter.
    static bool RecentContains(std::string_view fragment);
};

}  // namespace engine
