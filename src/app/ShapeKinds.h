#pragma once

#include <set>
#include <string>
#include <vector>

namespace app {

// Which kinds of the recorded strokes (docs/levels.md) draw the same shape as a level's patterns.
// A level's own kinds are those of its patterns; every other kind the logs hold is a wrong answer
// on it, except the kinds listed as alike for one of its patterns (drawn so like the pattern
// that a player drawing one has drawn the level's thing).
class ShapeKinds {
public:
    // The kinds that draw `pattern` (an asset name); none for shapes the logs lack.
    static const std::vector<std::string>& Of(const std::string& pattern);
    // Kinds neither own nor wrong on a level with `pattern`.
    static const std::vector<std::string>& AlikeTo(const std::string& pattern);

    // For a level's pattern list.
    static std::set<std::string> Own(const std::vector<std::string>& patterns);
    static std::set<std::string> Alike(const std::vector<std::string>& patterns);
};

}  // namespace app
