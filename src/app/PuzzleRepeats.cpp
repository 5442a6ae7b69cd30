/*
 * Keeps a map from each puzzle pair to a level, and answers repeats from it.
 */
#include "app/PuzzleRepeats.h"

#include <set>

namespace app {

std::optional<std::string> PuzzleRepeats::Add(const std::string& level, const std::string& scene, const std::string& missing) {
    if (scene.empty() || missing.empty()) return std::nullopt;
    // emplace leaves an existing entry alone, so a third occurrence is still reported against the
    // first level.
    const auto [at, added] = _first.emplace(std::pair{scene, missing}, level);
    if (added) return std::nullopt;
    return at->second;
}

std::size_t PuzzleRepeats::Scenes() const {
    std::set<std::string> scenes;
    for (const auto& [pair, level] : _first) scenes.insert(pair.first);
    return scenes.size();
}

}  // namespace app
