// The stroke-log reader: any text as one subject's stroke file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSetup.h"
#include "recognition/StrokeLog.h"

// Parses the text once, then converts each stroke separately and traps unless it becomes a drawing
// of exactly one line. Refused text ends the run early, and an empty stroke list passes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    std::string error;
    auto strokes = StrokeLog::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error);
    if (!strokes) return 0;
    for (const auto& stroke : *strokes) {
        const GestureData drawing = StrokeLog::ToDrawing(stroke);
        if (drawing.lines.size() != 1) __builtin_trap();
    }
    return 0;
}
