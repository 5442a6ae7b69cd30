/*
 * Renders a log line's rich-text tags for two outputs: dropped, or turned into ANSI escapes. Tag
 * reading is left to the UI's rich-text code, and a line with no '<' is copied without parsing.
 */
#include "engine/LogMarkup.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Stands for "no colour tag": no tag gives a fully transparent colour of these components.
constexpr Color UNTAGGED{0.5f, 0.25f, 0.125f, 0};

// Clamping comes first, so the code always gets 0 to 255; 0.5 gives 127.5, rounded to 128.
int Channel(float value) { return static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(1.0f, value)) * 255)); }

}  // namespace

std::string LogMarkup::Plain(std::string_view line) {
    if (line.find('<') == std::string_view::npos) return std::string(line);
    return StripRichText(line);
}

std::string LogMarkup::ForTerminal(std::string_view line) {
    if (line.find('<') == std::string_view::npos) return std::string(line);
    std::string out;
    bool styled = false;
    for (const TextRun& run : ParseRichText(line, UNTAGGED)) {
        const bool coloured = !(run.color == UNTAGGED);
        // Terminal styles add up, so a styled run is reset before the next one starts; otherwise
        // bold would leak into plain text.
        if (styled) out += "\x1b[0m";
        styled = coloured || run.bold || run.italic;
        if (run.bold) out += "\x1b[1m";
        if (run.italic) out += "\x1b[3m";
        if (coloured) {
            char code[32];
            std::snprintf(code, sizeof code, "\x1b[38;2;%d;%d;%dm", Channel(run.color.r), Channel(run.color.g),
                          Channel(run.color.b));
            out += code;
        }
        out += run.text;
    }
    if (styled) out += "\x1b[0m";
    return out;
}

}  // namespace engine
