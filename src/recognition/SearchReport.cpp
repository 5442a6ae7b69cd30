/*
 * Wraps a pattern search with a check of its input, a timer and log lines. Run first asks for a
 * reason to refuse the drawing; only without one does it call the search, and either way it stamps
 * the elapsed time on the result.
 */
#include "recognition/SearchReport.h"

#include <chrono>
#include <string>

#include "engine/Log.h"
#include "recognition/GestureNormalizer.h"

// `search` must return a non-null result, because the time is written into it unchecked.
std::shared_ptr<RecognitionResult> SearchReport::Run(
    const GestureData& data, const std::vector<std::shared_ptr<GesturePattern>>& patterns,
    const std::function<std::shared_ptr<RecognitionResult>()>& search) {
    const long long start = NowTicks();
    std::shared_ptr<RecognitionResult> result;
    if (const char* reason = RefusalReason(data, patterns)) {
        engine::Log::Debug(std::string("Recognition skipped: ") + reason);
        result = NoMatch();
    } else {
        result = search();
    }
    result->recognitionTime = SecondsSince(start);
    return result;
}

std::shared_ptr<RecognitionResult> SearchReport::NoMatch() {
    auto result = std::make_shared<RecognitionResult>();
    // Default distances of 0 would score 1.0, a perfect match; the largest ones score 0.
    result->score = Score::MaxDistance();
    return result;
}

void SearchReport::LogSearchResult(const RecognitionResult& result) {
    const std::string name = result.gesture ? result.gesture->name : std::string("none");
    engine::Log::Debug("Search Through Patterns: " + name + " " + std::to_string(result.score.score()));
}

const char* SearchReport::RefusalReason(const GestureData& data,
                                        const std::vector<std::shared_ptr<GesturePattern>>& patterns) {
    if (!GestureNormalizer::IsWellFormed(data)) return "the drawing has no lines, an empty line or a non-finite point";
    // One usable pattern with the same line count is enough to let the search run.
    for (const auto& pattern : patterns) {
        if (IsUsable(pattern) && pattern->gesture.lines.size() == data.lines.size()) return nullptr;
    }
    return "no pattern has the drawing's number of lines";
}

bool SearchReport::IsUsable(const std::shared_ptr<GesturePattern>& pattern) {
    return pattern && GestureNormalizer::IsWellFormed(pattern->gesture);
}

long long SearchReport::NowTicks() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

float SearchReport::SecondsSince(long long startTicks) {
    // The tick count is in the steady clock's own unit, so `startTicks` has to come from NowTicks.
    const auto elapsed = std::chrono::steady_clock::duration(NowTicks() - startTicks);
    const double milliseconds = std::chrono::duration<double, std::milli>(elapsed).count();
    return static_cast<float>(milliseconds / 1000.0);
}
