/*
 * Keeps at most one built level in a single static slot that both functions share: Prepare fills
 * it and Take moves it out.
 */
#include "puzzle/PreparedLevelTemplate.h"

#include "engine/Log.h"
#include "engine/Node.h"

namespace {

struct Kept {
    std::string sceneName;
    LevelTemplate level;
};

Kept& Slot() {
    static Kept kept;
    return kept;
}

}  // namespace

bool PreparedLevelTemplate::Prepare(const std::string& sceneName) {
    Kept& kept = Slot();
    // A refused level keeps its name as well, so asking for it again answers false without another
    // load or log entry.
    if (kept.sceneName != sceneName) {
        kept.level = LoadLevelTemplate(sceneName);
        kept.sceneName = sceneName;
        if (!kept.level.root) engine::Log::Error("==> Level " + sceneName + " is refused: " + kept.level.error);
    }
    return kept.level.root != nullptr;
}

LevelTemplate PreparedLevelTemplate::Take(const std::string& sceneName) {
    Kept& kept = Slot();
    const bool matches = kept.sceneName == sceneName;
    LevelTemplate level = matches ? std::move(kept.level) : LevelTemplate{};
    // Emptied on a mismatch too, so a stale level does not outlive the next Take.
    kept = Kept{};
    return matches ? std::move(level) : LoadLevelTemplate(sceneName);
}
