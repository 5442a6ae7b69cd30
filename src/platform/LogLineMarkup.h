#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace platform {

// Rich text for one log line that cannot reach past it. The line's colour, bold and italic
// tags are kept and each stretch is closed within the line; size tags are dropped, so every
// line keeps the console's size; a stray tag that the text would understand in other company
// (a "</color>" with nothing open, say) is removed. Any other angle-bracket text stays as
// written, since the UI text shows tags it does not know as typed. Text beyond
// `MAX_LINE_BYTES` is cut at a character boundary and marked with an ellipsis.
class LogLineMarkup {
public:
    static constexpr std::size_t MAX_LINE_BYTES = 1200;

    // `baseColor` is the colour the label draws untagged text in.
    static std::string Build(std::string_view line, engine::Color baseColor);
};

}  // namespace platform
