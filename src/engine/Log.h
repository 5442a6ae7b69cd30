#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    // Kept lines are numbered from 1 in the order they were written, so a reader can ask for
    // what it has not seen yet.
    std::uint64_t sequence = 0;
};

// The game's log. Every line goes to the log file in the data directory (once one is opened)
// and to an in-memory ring that the in-game console shows; lines from the terminal level up
// (info by default, debug with `--verbose`) also go to stderr. Colour tags inside a line become
// terminal colours when stderr is a terminal and are left out in a pipe and in the file; the
// ring keeps them for the console. Safe to call from any thread: platform services log from
// their own worker threads.
//
// Lines often carry outside text (remote values, file names), so each line is made safe once,
// before it goes anywhere: control characters are escaped ("\n", "\x1b"), so no text can forge
// a line of its own or drive the terminal, and a line is cut at MAX_LINE_BYTES. The file rotates
// when it passes MAX_FILE_BYTES, keeping one previous file ("<name>.1").
class Log {
public:
    static constexpr std::size_t MAX_LINE_BYTES = 4096;
    static constexpr std::uintmax_t MAX_FILE_BYTES = 8u * 1024u * 1024u;

    // `text` as it is written: control characters escaped, cut at `maxBytes` on a character
    // boundary with a note of how much was left out.
    static std::string Sanitize(std::string_view text, std::size_t maxBytes = MAX_LINE_BYTES);

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Opens (appending) the log file, rotating it first when it is already past its cap; lines
    // written before that stay only in the ring and stderr.
    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();

    // Lines kept for the console, oldest first.
    static std::vector<LogLine> Recent();
    // Kept lines numbered above `sequence`, oldest first.
    static std::vector<LogLine> RecentSince(std::uint64_t sequence);
    // The number of the newest kept line (0 before the first); lock-free, so a per-frame
    // reader can skip the copy when nothing arrived.
    static std::uint64_t LastSequence();
    static void ClearRecent();
    static constexpr std::size_t RING_CAPACITY = 512;

    // Tests silence stderr to keep their output readable; the ring and file still get every line.
    static void SetEchoToStderr(bool echo);
    static void SetMinimumLevel(LogLevel level);
    // The lowest level shown on stderr (the file and the ring keep every line).
    static void SetTerminalLevel(LogLevel level);
    static constexpr LogLevel DEFAULT_TERMINAL_LEVEL = LogLevel::Info;
    // Whether stderr lines get terminal colours; by default, when stderr is a terminal.
    static void SetTerminalColours(bool colours);

    // True when any kept line contains `fragment`; handy for tests and the console filter.
    static bool RecentContains(std::string_view fragment);
};

}  // namespace engine
