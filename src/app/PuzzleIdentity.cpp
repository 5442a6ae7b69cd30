/*
 * Copies the three naming members out of a puzzle and turns what is wrong with them into
 * sentences. Problems gathers every fault instead of stopping at the first, and an empty list
 * means the identity can be used.
 */
#include "app/PuzzleIdentity.h"

#include "puzzle/LevelPrompt.h"
#include "puzzle/PuzzleObject.h"

namespace app {

PuzzleIdentity PuzzleIdentity::Of(const PuzzleObject& puzzle) { return {puzzle.Scene, puzzle.Missing, puzzle.Prompt}; }

// A separator is accepted only straight after a letter or digit, and the name must end on one.
// "sea-shell" passes; "sea--shell" fails at the second hyphen, "sun " at the end, and "" because
// no word was seen.
bool PuzzleIdentity::IsStableName(const std::string& name) {
    bool afterWord = false;
    for (char c : name) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!word && !(afterWord && (c == ' ' || c == '-' || c == '_'))) return false;
        afterWord = word;
    }
    return afterWord;
}

std::vector<std::string> PuzzleIdentity::Problems() const {
    std::vector<std::string> problems;
    const std::pair<const char*, const std::string*> names[] = {{"Scene", &scene}, {"Missing", &missing}};
    for (const auto& [key, value] : names) {
        if (value->empty()) {
            problems.push_back(std::string("the level does not name its puzzle's \"") + key + "\"");
        } else if (!IsStableName(*value)) {
            problems.push_back(std::string("\"") + key + "\" \"" + *value +
                               "\" is not a stable name (lower-case words of letters and digits)");
        }
    }
    if (prompt.empty()) {
        problems.push_back("the level has no \"Prompt\"");
    } else if (!LevelPrompt::Fits(prompt)) {
        problems.push_back("the prompt \"" + prompt + "\" does not fit on its one line");
    }
    return problems;
}

}  // namespace app
