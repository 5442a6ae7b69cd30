// The recogniser: arbitrary drawings against arbitrary patterns (up to three patterns of up to
// three lines of up to 64 points, any finite coordinates, every order and direction flag).
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzSetup.h"
#include "recognition/Recognizer.h"

namespace {

// Builds one to three patterns and a drawing from the fuzz bytes, runs the recogniser once and
// traps unless it returns a score from 0 to 1. Patterns and drawing share the `wide` choice:
// narrow coordinates are 16-bit integers over 64, so 160 becomes 2.5 and the range is -512 to just
// under 512, while wide ones are floats with non-finite values turned to 0. The order of the reads
// is the input format, so moving one changes what saved inputs mean.
float Coordinate(FuzzedDataProvider& input, bool wide) {
    if (!wide) return static_cast<float>(input.ConsumeIntegral<std::int16_t>()) / 64.0f;
    const float value = input.ConsumeFloatingPoint<float>();
    return std::isfinite(value) ? value : 0.0f;
}

GestureData Drawing(FuzzedDataProvider& input, bool wide) {
    GestureData drawing;
    const int lines = input.ConsumeIntegralInRange(1, 3);
    for (int l = 0; l < lines; ++l) {
        auto line = std::make_shared<GestureLine>();
        line->closedLine = input.ConsumeBool();
        const int points = input.ConsumeIntegralInRange(1, 64);
        // Braces evaluate left to right, so x is read before y.
        for (int p = 0; p < points; ++p) line->points.push_back({Coordinate(input, wide), Coordinate(input, wide)});
        drawing.lines.push_back(std::move(line));
    }
    return drawing;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    FuzzedDataProvider input(data, size);
    const bool wide = input.ConsumeBool();
    const bool normalizeScale = input.ConsumeBool();
    Recognizer recognizer;
    const int patterns = input.ConsumeIntegralInRange(1, 3);
    for (int i = 0; i < patterns; ++i) {
        auto pattern = std::make_shared<GesturePattern>();
        pattern->name = "P" + std::to_string(i);
        pattern->useLinesOrder = input.ConsumeBool();
        pattern->useLinesDirections = input.ConsumeBool();
        pattern->gesture = Drawing(input, wide);
        recognizer.patterns.push_back(std::move(pattern));
    }
    const GestureData drawing = Drawing(input, wide);
    const auto result = recognizer.Recognize(drawing, normalizeScale);
    // There is at least one pattern, and each line has a point, so a result is required.
    if (!result) __builtin_trap();
    const float score = result->score.score();
    // Negating the whole range test makes a NaN score trap too.
    if (!(score >= 0.0f && score <= 1.0f)) __builtin_trap();
    return 0;
}
