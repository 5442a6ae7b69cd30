#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    // Font size of the run relative to the label's size.
    float sizeScale = 1;
    bool operator==(const TextRun&) const = default;
};

// Splits rich text into styled runs. Tags: <b>…</b>, <i>…</i>, <color=name>…</color>,
// <color=#rrggbb>, <color=#rrggbbaa>, <size=N>…</size> (N in the label's units, relative to
// `baseSize`). Tags nest; an unclosed tag lasts to the end; a tag that is not understood, or a
// closing tag with nothing open to close, stays in the text as typed.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize = 1);
// The text without tags, as shown.
std::string StripRichText(std::string_view text);
// A colour from a rich-text name ("red", "orange", …) or "#rrggbb" / "#rrggbbaa".
std::optional<Color> ParseRichTextColor(std::string_view value);

}  // namespace engine
