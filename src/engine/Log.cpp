#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> ring;
    std::ofstream file;
    bool echo = true;
    LogLevel minimum = LogLevel::Debug;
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
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) return;
    const std::uint64_t sequence = state.sequence.load(std::memory_order_relaxed) + 1;
    state.ring.push_back(LogLine{level, std::string(text), sequence});
    // Published after the line is in the ring, so a reader that sees the number finds the line.
    state.sequence.store(sequence, std::memory_order_release);
    if (state.ring.size() > RING_CAPACITY) state.ring.pop_front();
    if (state.echo) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (state.file.is_open()) {
        state.file << Prefix(level) << text << '\n';
        state.file.flush();
    }
}

void Log::OpenFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file.is_open()) state.file.close();
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    state.file.open(path, std::ios::app);
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file.is_open()) state.file.close();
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

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Log::SetMinimumLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

bool Log::RecentContains(std::string_view fragment) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (const LogLine& line : state.ring) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
