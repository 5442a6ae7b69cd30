#pragma once

#include <string>
#include <vector>

class PuzzleObject;

namespace app {

// Which puzzle a level is, as its level file names it: the scene ("park"), the thing missing in
// it ("sun") and the one-line prompt ("Give the sky its sun").
struct PuzzleIdentity {
    std::string scene;
    std::string missing;
    std::string prompt;

    static PuzzleIdentity Of(const PuzzleObject& puzzle);

    // One sentence per fault: a member the level lacks, a name not in its stable form (lower-case
    // words of letters and digits joined by single spaces, hyphens or underscores, so that two
    // spellings of one puzzle cannot pass for two), a prompt that does not fit its line.
    std::vector<std::string> Problems() const;
    static bool IsStableName(const std::string& name);
};

}  // namespace app
