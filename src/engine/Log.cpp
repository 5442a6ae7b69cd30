#include "engine/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <iterator>
#include <mutex>

#include "engine/DataDirectory.h"
#include "engine/LogMarkup.h"

namespace engine {
namespace {

// The terminal gets a stream of its own on a copy of stderr, so that a library's output caught
// on stderr for a moment (`StderrCapture`) never takes the game's lines with it.
std::FILE* OpenTerminal() {
    const int copy = dup(STDERR_FILENO);
    std::FILE* stream = copy >= 0 ? fdopen(copy, "w") : nullptr;
    if (stream == nullptr) {
        if (copy >= 0) close(copy);
        return stderr;
    }
    return stream;
}

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> ring;
    int file = -1;  // appended to; never through a link (see OpenDataFileForAppend)
    std::filesystem::path filePath;
    std::uintmax_t fileBytes = 0;
    bool echo = true;
    LogLevel minimum = LogLevel::Debug;
    LogLevel terminalMinimum = Log::DEFAULT_TERMINAL_LEVEL;
    std::FILE* terminal = OpenTerminal();
    bool colours = isatty(fileno(terminal)) != 0;
    std::atomic<std::uint64_t> sequence{0};
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "[debug] ";
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

// The prefix in its terminal colour: debug dim, warnings yellow, errors red.
const char* ColouredPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "\x1b[2m[debug]\x1b[0m ";
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "\x1b[33m[warning]\x1b[0m ";
        case LogLevel::Error: return "\x1b[31m[error]\x1b[0m ";
    }
    return "";
}

// One of the log's settings, changed under its lock.
template <class Value>
void SetSetting(Value LogState::*setting, Value value) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.*setting = value;
}

std::filesystem::path RotatedPath(const std::filesystem::path& path) { return path.string() + ".1"; }

void CloseLogFile(LogState& state) {
    if (state.file >= 0) ::close(state.file);
    state.file = -1;
}

// Opens `state.filePath` for appending, first moving a file past its cap to the rotated name
// (replacing the one kept before). Called with the mutex held. A name that is not a regular file
// of ours (a link, a FIFO) is left alone and the log goes to stderr only.
void OpenRotating(LogState& state) {
    std::string why;
    state.file = OpenDataFileForAppend(state.filePath, why);
    struct stat info {};
    if (state.file >= 0 && ::fstat(state.file, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) >= Log::MAX_FILE_BYTES) {
        CloseLogFile(state);
        std::error_code error;
        std::filesystem::rename(state.filePath, RotatedPath(state.filePath), error);
        state.file = OpenDataFileForAppend(state.filePath, why);
        info.st_size = 0;
    }
    state.fileBytes = state.file >= 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    if (state.file < 0) std::fprintf(stderr, "[error] Log file %s not written: %s\n", state.filePath.c_str(), why.c_str());
}

// The length of the UTF-8 sequence that starts with `lead`, or 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

void AppendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    static constexpr char HEX[] = "0123456789abcdef";
    out += "\\x";
    out += HEX[c >> 4];
    out += HEX[c & 0x0F];
}

}  // namespace

std::string Log::Sanitize(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes));
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        std::string piece;
        if (c < 0x20 || c == 0x7F) {
            AppendEscaped(piece, c);
        } else if (c < 0x80) {
            piece.assign(1, static_cast<char>(c));
        } else {
            length = SequenceLength(c);
            bool whole = length > 1 && i + length <= text.size();
            for (std::size_t k = 1; whole && k < length; ++k) {
                whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            }
            // C1 controls (U+0080..U+009F) drive some terminals as ESC does.
            const bool c1 = whole && length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
            if (whole && !c1) {
                piece.assign(text.substr(i, length));
            } else {
                length = whole ? length : 1;
                for (std::size_t k = 0; k < length; ++k) AppendEscaped(piece, static_cast<unsigned char>(text[i + k]));
            }
        }
        if (out.size() + piece.size() > maxBytes) {
            out += " [... " + std::to_string(text.size() - i) + " more bytes]";
            return out;
        }
        out += piece;
        i += length;
    }
    return out;
}

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view raw) {
    LogState& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (level < state.minimum) return;
    }
    // Outside the lock: the work grows with the text, and no other thread needs to wait for it.
    const std::string text = Sanitize(raw);
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) return;
    const std::uint64_t sequence = state.sequence.load(std::memory_order_relaxed) + 1;
    state.ring.push_back(LogLine{level, text, sequence});
    // Published after the line is in the ring, so a reader that sees the number finds the line.
    state.sequence.store(sequence, std::memory_order_release);
    if (state.ring.size() > RING_CAPACITY) state.ring.pop_front();
    if (state.echo && level >= state.terminalMinimum) {
        const std::string shown = state.colours ? LogMarkup::ForTerminal(text) : LogMarkup::Plain(text);
        std::fprintf(state.terminal, "%s%s\n", state.colours ? ColouredPrefix(level) : Prefix(level), shown.c_str());
        std::fflush(state.terminal);
    }
    if (state.file >= 0) {
        const std::string line = Prefix(level) + LogMarkup::Plain(text) + '\n';
        std::string ignored;  // a log line that cannot be written has nowhere to be reported
        WriteAll(state.file, line, ignored);
        state.fileBytes += line.size();
        if (state.fileBytes >= MAX_FILE_BYTES) {
            CloseLogFile(state);
            OpenRotating(state);
        }
    }
}

void Log::OpenFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseLogFile(state);
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    state.filePath = path;
    OpenRotating(state);
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseLogFile(state);
}

std::vector<LogLine> Log::Recent() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return {state.ring.begin(), state.ring.end()};
}

std::vector<LogLine> Log::RecentSince(std::uint64_t sequence) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Numbers rise along the ring, so the unseen lines are a tail.
    auto first = state.ring.end();
    while (first != state.ring.begin() && std::prev(first)->sequence > sequence) --first;
    return {first, state.ring.end()};
}

std::uint64_t Log::LastSequence() { return State().sequence.load(std::memory_order_acquire); }

void Log::ClearRecent() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.ring.clear();
}

void Log::SetEchoToStderr(bool echo) { SetSetting(&LogState::echo, echo); }
void Log::SetMinimumLevel(LogLevel level) { SetSetting(&LogState::minimum, level); }
void Log::SetTerminalLevel(LogLevel level) { SetSetting(&LogState::terminalMinimum, level); }
void Log::SetTerminalColours(bool colours) { SetSetting(&LogState::colours, colours); }

bool Log::RecentContains(std::string_view fragment) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (const LogLine& line : state.ring) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
