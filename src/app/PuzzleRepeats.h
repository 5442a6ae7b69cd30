#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace app {

// Finds puzzles that come back in the level order: remembers the first level of each (scene,
// missing thing) pair.
class PuzzleRepeats {
public:
    // The earlier level with the same pair; none for a new pair (which is remembered) or an
    // unnamed one.
    std::optional<std::string> Add(const std::string& level, const std::string& scene, const std::string& missing);
    std::size_t Distinct() const { return _first.size(); }
    // Scenes named by at least one puzzle.
    std::size_t Scenes() const;

private:
    std::map<std::pair<std::string, std::string>, std::string> _first;
};

}  // namespace app
