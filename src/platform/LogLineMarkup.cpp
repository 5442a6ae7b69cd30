/*
 * Turns one log line into rich text whose tags all close within that line. The line is cut to the
 * byte limit, parsed into styled runs, and each run is written again with its own opening and
 * closing tags. Known tags left over in a run's text are removed first, because they could
 * otherwise pair with tags of neighbouring lines.
 */
#include "platform/LogLineMarkup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/ui/RichText.h"

namespace platform {

namespace {

constexpr std::array<std::string_view, 4> KNOWN_TAGS{"b", "i", "color", "size"};

// Takes the text between the angle brackets. A leading slash and everything from the equals sign
// on are ignored, and case does not matter, so "/COLOR" and "color=red" both match "color".
bool IsKnownTag(std::string_view inner) {
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    std::string name(inner.substr(0, inner.find('=')));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view known : KNOWN_TAGS) {
        if (name == known) return true;
    }
    return false;
}

std::string OnePassWithoutKnownTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const auto close = text.find('>', i + 1);
            // An opening bracket without a closing one, or with an unknown name inside, is copied
            // as one character and the scan resumes right behind it, so a known tag nested further
            // in is still found.
            if (close != std::string_view::npos && IsKnownTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

// Text of one run with every tag the rich-text parser knows by name taken out. Taking one out
// can join its neighbours into a new one ("<</b>b>"), so this repeats until nothing changes.
std::string WithoutKnownTags(std::string_view text) {
    std::string current(text);
    for (;;) {
        std::string next = OnePassWithoutKnownTags(current);
        // A pass only removes characters, so equal sizes mean equal text, and the loop must end
        // because each further round is shorter.
        if (next.size() == current.size()) return current;
        current = std::move(next);
    }
}

// Sets `cut` in both cases. If a three-byte character fills bytes 1199 to 1201, byte 1200 is a
// continuation byte, so the end moves back to 1199 and the whole character is dropped.
std::string_view Truncated(std::string_view line, bool& cut) {
    cut = line.size() > LogLineMarkup::MAX_LINE_BYTES;
    if (!cut) return line;
    std::size_t end = LogLineMarkup::MAX_LINE_BYTES;
    // Never split a UTF-8 sequence: step back over continuation bytes.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    return line.substr(0, end);
}

// Channels are clamped to 0..1 and rounded, so 0.5 gives 127.5, then 128, written as "80". The
// clamp keeps each channel at two digits.
std::string HexColor(engine::Color c) {
    auto byte = [](float v) {
        const long value = std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f);
        return static_cast<unsigned>(value);
    };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buffer;
}

}  // namespace

std::string LogLineMarkup::Build(std::string_view line, engine::Color baseColor) {
    bool cut = false;
    const std::string_view kept = Truncated(line, cut);
    std::string out;
    out.reserve(kept.size() + 16);
    for (const engine::TextRun& run : engine::ParseRichText(kept, baseColor)) {
        const std::string text = WithoutKnownTags(run.text);
        // A run that held nothing but stray tags would leave an empty pair of tags behind.
        if (text.empty()) continue;
        const bool colored = !(run.color == baseColor);
        if (colored) out += "<color=" + HexColor(run.color) + ">";
        if (run.bold) out += "<b>";
        if (run.italic) out += "<i>";
        out += text;
        // Tags close in the reverse of their opening order, so they nest properly.
        if (run.italic) out += "</i>";
        if (run.bold) out += "</b>";
        if (colored) out += "</color>";
    }
    // Added after the last closing tag, so the ellipsis takes the base colour and no run's style.
    if (cut) out += "\u2026";
    return out;
}

}  // namespace platform
