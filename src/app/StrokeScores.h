#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "recognition/GesturePattern.h"
#include "recognition/StrokeLog.h"

namespace app {

// The recogniser's score of every recorded stroke against one pattern at a time, worked out once
// per pattern and kept. A stroke is scaled into the unit square by its own bounding square before
// it is compared, so where and how large it is drawn does not change its score: one table serves
// every level that uses the pattern.
class StrokeScores {
public:
    explicit StrokeScores(const std::vector<StrokeLog::Stroke>& strokes) : _strokes(strokes) {}

    const std::vector<StrokeLog::Stroke>& Strokes() const { return _strokes; }
    // Stroke `index` against `pattern` alone (0 when it cannot be scored).
    float Of(std::size_t index, const std::shared_ptr<GesturePattern>& pattern);

private:
    const std::vector<StrokeLog::Stroke>& _strokes;
    std::map<std::string, std::vector<float>> _byPattern;
};

}  // namespace app
