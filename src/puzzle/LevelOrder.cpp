/*
 * Searches the configured order linearly, so a duplicate id counts at its first position; a result
 * of -1 sends LevelIdOfScene on to its next rule.
 */
#include "puzzle/LevelOrder.h"

#include <algorithm>

#include "core/ConfigGame.h"

int LevelIndexFromOrder(const std::string& levelId) {
    const auto& order = ConfigGame::LevelOrderList;
    auto found = std::find(order.begin(), order.end(), levelId);
    return found != order.end() ? static_cast<int>(found - order.begin()) : -1;
}

std::string LevelIdOfScene(const std::string& sceneName) {
    if (LevelIndexFromOrder(sceneName) >= 0) return sceneName;
    for (const auto& [id, suffix] : ConfigGame::LevelSpecialDic) {
        if (id + "_" + suffix == sceneName) return id;
    }
    // In "Level7_Xmas" the last underscore is at index 6, which leaves "Level7".
    if (const std::size_t cut = sceneName.rfind('_'); cut != std::string::npos && cut > 0) {
        std::string id = sceneName.substr(0, cut);
        if (LevelIndexFromOrder(id) >= 0) return id;
    }
    return sceneName;
}
