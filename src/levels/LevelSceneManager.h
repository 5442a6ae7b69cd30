#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/BaseController.h"
#include "engine/Routine.h"

namespace engine {
class World;
}

// The player's position in the level order: which level scene is loaded, advancing after a win
// or a skip, stepping back for a replay, jumping to a chosen level, the rate-popup schedule, the
// delayed win sound and the level-progress analytics. Lives in the game scene and survives every
// level-scene load.
//
// A level id (or variant) that names no loadable scene never strands the player: a variant
// without a scene plays the plain level, and a plain level without a scene is skipped to the next
// entry of the order (each logged with "==> Level ...").
class LevelSceneManager : public BaseController {
public:
    static constexpr const char* COMING_SOON = "LevelComingSoon";

    // Whether a scene can be played in `world`: its scene loader knows the name and, for a level
    // name, the level ships with the game and its file is not refused. Tests put their own scenes here.
    static bool ShippedSceneExists(engine::World& world, const std::string& sceneName);
    static inline std::function<bool(engine::World&, const std::string&)> SceneExists = ShippedSceneExists;

    int CurrentLevel() const { return _currentLevel; }

    // Loads the scene of the current level (it does not advance).
    void LoadNextLevel();
    // After an accepted drawing: advance, the delayed win sound, the rate schedule, the counters.
    void WinLevel();
    void SkipLevel();
    // Jumps to the one-based `level` and loads it when valid.
    void GotoLevel(int level);
    // Makes the one-based `level` current without loading; false (nothing changes) when out of range.
    bool CalculateLevelCanGo(int level);
    // Advance by one, wrapping to the first level after the last entry (or after index
    // MAX_LEVEL, the coming-soon place of a longer order).
    void CalculateCurrentLevel();
    // Step back by one, wrapping to the last entry before the first.
    void CalculateReplay();
    // The scene name of the level at `index` (clamped); records its id in GameInfo.
    std::string GetLevelName(int index);
    int GetNumLevel() const;
    void ShowRate();

    // The current-level index at which the rate popup is next due.
    int LevelForRate() const { return _levelForRate; }

protected:
    void Awake() override;
    void Start() override;

private:
    // The scene to play for the current level, moving past entries that name no scene. Empty
    // when nothing in the whole order can be loaded.
    std::string ResolveScene(engine::World& world);
    void StoreCurrentLevel();
    engine::Routine DelayPlayWinSound();
    engine::Routine DelayShowRate();
    engine::Routine LogSuccess();

    std::int32_t _currentLevel = 0;
    std::int32_t _levelForRate = 0;
};
