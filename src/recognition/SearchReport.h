#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "recognition/GestureData.h"
#include "recognition/GesturePattern.h"
#include "recognition/RecognitionResult.h"

// What both recognisers do around the search itself: timing, the search log line, and refusing
// drawings that cannot be scored, identically, so that they stay interchangeable.
class SearchReport {
public:
    // Times `search` and refuses what it cannot score (see RefusalReason) with a no-match result,
    // so that both recognisers treat input identically.
    static std::shared_ptr<RecognitionResult> Run(const GestureData& data,
                                                  const std::vector<std::shared_ptr<GesturePattern>>& patterns,
                                                  const std::function<std::shared_ptr<RecognitionResult>()>& search);
    // A new result with no pattern and the largest distances.
    static std::shared_ptr<RecognitionResult> NoMatch();
    // Writes "Search Through Patterns: <asset name or none> <score>" to the debug log.
    static void LogSearchResult(const RecognitionResult& result);
    // The reason a drawing cannot be matched against `patterns` without even looking at their
    // shapes (no lines, an empty line, a coordinate that is not finite, no pattern with its
    // number of lines), or nullptr when the search must run. Refusing early also keeps a
    // many-line drawing from building every order of its lines for nothing.
    static const char* RefusalReason(const GestureData& data,
                                     const std::vector<std::shared_ptr<GesturePattern>>& patterns);
    // A pattern whose shape cannot be normalised is skipped rather than failing the recognition.
    static bool IsUsable(const std::shared_ptr<GesturePattern>& pattern);
    // Milliseconds since `startTicks` of the steady clock, converted to float seconds.
    static float SecondsSince(long long startTicks);
    static long long NowTicks();
};
