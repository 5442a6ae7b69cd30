#pragma once

#include <string>
#include <string_view>

namespace engine {

// The rich-text tags some log lines carry (the analytics lines' `<color=orange>`, `<b>`, `<i>`)
// as the terminal and the log file want them: terminal colours and styles on a terminal, nothing
// in a pipe or a file. The in-game console reads the tags itself. Tags are read as the UI text
// reads them, so what is not a tag there (`vector<int>`, `a < b`) stays as written. The line is
// sanitized before, so the escape sequences made here are the only ones in it.
class LogMarkup {
public:
    // The line without its tags.
    static std::string Plain(std::string_view line);
    // The line with its tags as terminal escape sequences, every style reset at its end.
    static std::string ForTerminal(std::string_view line);
};

}  // namespace engine
