#include "puzzle/LevelThresholds.h"

#include <cstdint>
#include <sstream>
#include <vector>

#include "core/ConfigGame.h"
#include "engine/Log.h"
#include "puzzle/PuzzleObject.h"

namespace {

std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

LevelThresholds LevelThresholds::Choose(const PuzzleObject* puzzle, const std::string& levelId) {
    LevelThresholds chosen{ConfigGame::ScoreDetectorDraw, ConfigGame::PercentPosDraw, ConfigGame::PercentSizeDraw};
    auto apply = [&chosen](const std::vector<std::int32_t>& percent) {
        chosen.ScoreDetector = static_cast<float>(percent[0]) / 100.0f;
        chosen.ScorePos = static_cast<float>(percent[1]) / 100.0f;
        chosen.ScoreSize = static_cast<float>(percent[2]) / 100.0f;
    };
    // A level's own thresholds are chosen for its shapes; a remote global setting is an
    // operator's decision for every level and stands over them.
    if (puzzle != nullptr && puzzle->LevelDifficult.size() == 3 && !ConfigGame::HasRemoteDifficultyControl) {
        apply({puzzle->LevelDifficult.begin(), puzzle->LevelDifficult.end()});
    }
    if (!ConfigGame::LevelDifficultDic.empty() && !levelId.empty()) {
        if (auto found = ConfigGame::LevelDifficultDic.find(levelId); found != ConfigGame::LevelDifficultDic.end()) {
            // An entry without three values is not configuration the judge can use.
            if (found->second.size() >= 3) {
                apply(found->second);
            } else {
                engine::Log::Error("Level difficulty for " + levelId + " needs three values; ignored");
            }
        }
        engine::Log::Debug("Set Config Difficult Level " + levelId + " " + Text(chosen.ScoreDetector) + " " +
                           Text(chosen.ScoreSize) + " " + Text(chosen.ScorePos));
    }
    return chosen;
}
