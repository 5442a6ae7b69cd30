// The stroke files of judge (window points) and recognize (a drawing of lines): any text read as
// both. Accepted points are finite and bounded, and measuring them against a target gives shares
// that are numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSetup.h"
#include "app/StrokeFile.h"
#include "puzzle/PuzzleJudgement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    const std::string_view text = FuzzText(data, size);
    std::string error;
    if (auto points = app::StrokeFile::WindowPoints(text, "fuzz.json", error)) {
        if (points->empty()) __builtin_trap();
        std::vector<engine::Vector2> normalised;
        for (const engine::Vector2 p : *points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1e6f || std::fabs(p.y) > 1e6f) __builtin_trap();
            normalised.push_back({p.x / 540.0f, p.y / 960.0f});
        }
        const std::vector<engine::Vector2> target{{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}};
        for (const char* pattern : {"PatternCircle", "PatternVertical", "PatternHorizontal"}) {
            const PuzzleJudgement j = PuzzleJudgement::Measure(normalised, target, std::sqrt(0.5f), pattern, 0.65f, 0.3f);
            if (!std::isfinite(j.pos) || !std::isfinite(j.size)) __builtin_trap();
        }
    } else if (error.empty()) {
        __builtin_trap();
    }
    error.clear();
    for (bool yDown : {false, true}) {
        auto drawing = app::StrokeFile::Drawing(text, "fuzz.json", yDown, error);
        if (!drawing && error.empty()) __builtin_trap();
    }
    return 0;
}
