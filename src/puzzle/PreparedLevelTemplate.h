#pragma once

#include <string>

#include "puzzle/LevelTemplates.h"

// The level flow asks whether a level can be played before it loads its scene: a level whose
// file is refused is skipped like one without a file. Answering means building the template, so
// the one built for the answer is kept for the scene build that follows, and a level is built
// once per load. Frame thread only.
class PreparedLevelTemplate {
public:
    // Builds the level's template (unless the one kept is that level's) and keeps it; false, with
    // the reason in the log, when the file is refused.
    static bool Prepare(const std::string& sceneName);
    // The kept template when it is that level's, else a fresh build; the keeper is empty after.
    static LevelTemplate Take(const std::string& sceneName);
};
