/*
 * Keeps the zero-based index of the current level, saves each move of it and loads the matching
 * scene. LoadNextLevel loads whatever the index points at, so SkipLevel and GotoLevel move the
 * index first, while WinLevel moves it and leaves the loading to a later call. ResolveScene turns
 * the index into a scene name and may itself move the index past entries that have no scene.
 * Analytics, HUD, sound and popups are reached through the hub and skipped when absent.
 */
#include "levels/LevelSceneManager.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticController.h"
#include "audio/AudioController.h"
#include "core/CONST.h"
#include "core/ConfigGame.h"
#include "core/DATA_RESOURCES.h"
#include "core/DataManager.h"
#include "core/GameInfo.h"
#include "core/Hub.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/PreparedLevelTemplate.h"
#include "ui/PopupController.h"
#include "ui/PopupRate.h"
#include "ui/UIGameController.h"

void LevelSceneManager::Awake() {
    BaseController::Awake();
    hub::Register(*this);
    // A negative saved level is read as the first one.
    _currentLevel = std::max(0, DataManager::Instance().UserData.CurrentLevel());
}

void LevelSceneManager::Start() {
    BaseController::Start();
    // The node has to outlive the scene switches it triggers, or the index and the running
    // routines would go with the old scene.
    engine::DontDestroyOnLoad(GetNode());
    SaveGameData& progress = DataManager::Instance().SaveGameData;
    if (AnalyticController* analytics = hub::Analytics()) {
        double loading = DateTime::Now().SecondsSince(GameInfo::TimeLoadingStart);
        // Rounded up to whole seconds: 2.1 is logged as 3.
        analytics->LogEvent("loading_end", "loading_time", static_cast<int>(std::ceil(loading)));
        analytics->LogGeneralUserActive(progress.UserActiveDay, progress.UserActiveSession);
        if (progress.UserActiveDay <= 30 && GameInfo::IsCampainDayChange) {
            analytics->LogEvent("campaign_day_" + std::to_string(progress.UserActiveDay));
        }
        if (progress.UserActiveSession <= 30) {
            analytics->LogEvent("campaign_session_" + std::to_string(progress.UserActiveSession));
        }
        analytics->LogEvent("load_level_first_time", "param",
                            std::to_string(_currentLevel) + "_" + std::to_string(GetNumLevel()));
    }
    LoadNextLevel();
    _levelForRate = ConfigGame::FirstLevelShowRate;
    // Runs after LoadNextLevel, which may have skipped ahead. With a first rating level of 5 and a
    // gap of 10, starting at 7 puts the next request at 17, while starting at 3 keeps it at 5.
    if (_currentLevel > ConfigGame::FirstLevelShowRate) {
        _levelForRate = _currentLevel + ConfigGame::NumberLevelBetweenShowRate;
    }
}

bool LevelSceneManager::ShippedSceneExists(engine::World& world, const std::string& sceneName) {
    // A scene must be registered under its name; only level scenes must also have a template.
    if (!world.Scenes().Find(sceneName)) return false;
    if (!IsLevelSceneName(sceneName)) return true;
    if (!LevelTemplateExists(sceneName)) return false;
    // A refused file is skipped like a missing one; the coming-soon entry always shows (as a
    // plain card when its own file is refused).
    return sceneName == COMING_SOON_SCENE || PreparedLevelTemplate::Prepare(sceneName);
}

int LevelSceneManager::GetNumLevel() const { return static_cast<int>(ConfigGame::LevelOrderList.size()); }

std::string LevelSceneManager::GetLevelName(int index) {
    const auto& order = ConfigGame::LevelOrderList;
    if (order.empty()) return COMING_SOON;
    // An index outside the order is pulled to its nearest end, so with 50 entries 60 reads entry
    // 49.
    int k = std::clamp(index, 0, static_cast<int>(order.size()) - 1);
    const std::string& id = order[static_cast<std::size_t>(k)];
    // Records the id without a variant suffix; ResolveScene relies on this to find the plain
    // level.
    GameInfo::CurrentLevelId = id;
    const auto& special = ConfigGame::LevelSpecialDic;
    if (!special.empty()) {
        auto variant = special.find(id);
        if (variant != special.end()) return id + "_" + variant->second;
    }
    return id;
}

std::string LevelSceneManager::ResolveScene(engine::World& world) {
    // Kept because each skip below also saves the moved index, which has to be undone when no
    // scene is found.
    const std::int32_t requested = _currentLevel;
    // Each pass either finds a scene or moves one entry on; after a full round nothing is left.
    for (int attempt = 0; attempt <= GetNumLevel(); ++attempt) {
        bool comingSoon = _currentLevel >= CONST::MAX_LEVEL || ConfigGame::LevelOrderList.empty();
        std::string name = comingSoon ? COMING_SOON : GetLevelName(_currentLevel);
        if (SceneExists(world, name)) return name;
        // The names differ only when a variant was chosen, for example "12_b" against "12", so the
        // plain level gets a try before the entry is skipped.
        if (!comingSoon && name != GameInfo::CurrentLevelId) {
            const std::string& plain = GameInfo::CurrentLevelId;
            if (SceneExists(world, plain)) {
                engine::Log::Info("==> Level variant " + name + " has no scene; playing " + plain);
                return plain;
            }
        }
        // With an empty order there is no other entry to move to.
        if (ConfigGame::LevelOrderList.empty()) break;
        engine::Log::Error("==> Level " + name + " has no scene; skipped to the next level");
        CalculateCurrentLevel();
    }
    engine::Log::Error("==> Level order names no loadable scene; the level stays as it is");
    if (_currentLevel != requested) {
        _currentLevel = requested;
        StoreCurrentLevel();
    }
    // The empty name tells LoadNextLevel to keep the present scene.
    return {};
}

void LevelSceneManager::LoadNextLevel() {
    engine::World* world = GetWorld();
    if (world == nullptr) return;
    const std::string name = ResolveScene(*world);
    if (name.empty()) return;
    world->Scenes().Load(name);
    if (UIGameController* hud = hub::Hud()) {
        hud->SetUIOnPlaying();
        hud->SetLevelTitle(_currentLevel);
    }
    if (AnalyticController* analytics = hub::Analytics()) {
        if (_currentLevel == 0) analytics->LogEvent("tutorial_begin");
        // Analytics counts levels from 1, while the HUD above receives the zero-based index.
        analytics->LogLevelStart(_currentLevel + 1);
    }
    engine::Log::Debug("Check Scene Manager: " + world->ActiveScene().Name() + " " +
                       std::to_string(world->LoadedSceneCount()));
    // Pictures, skeletons and templates are shared by reference: the replaced level's assets are
    // released with its scene at the switch, so nothing is left to collect here.
}

void LevelSceneManager::WinLevel() {
    // The index moves first, so ShowRate already compares the level that comes next.
    CalculateCurrentLevel();
    if (ConfigGame::EnableMoneyInGame) StartRoutine(DelayPlayWinSound());
    ShowRate();
    DataManager::Instance().SaveGameData.NumLevelCompleted += 1;
    StartRoutine(LogSuccess());
}

engine::Routine LevelSceneManager::DelayPlayWinSound() {
    co_await engine::Seconds{1.0f};
    // The hub is asked after the wait, so a controller that is gone by then is simply skipped.
    if (AudioController* audio = hub::Audio()) audio->PlayOneShot(DATA_RESOURCES::AUDIO::WIN, 1);
}

engine::Routine LevelSceneManager::DelayShowRate() {
    co_await engine::Seconds{1.0f};
    if (PopupController* popups = hub::Popups(); popups != nullptr && popups->PopupRate) popups->PopupRate->Show();
}

engine::Routine LevelSceneManager::LogSuccess() {
    co_await engine::EndOfFrame{};
    AnalyticController* analytics = hub::Analytics();
    if (analytics == nullptr) co_return;
    // The win has already moved the index on, so 2 here follows a win at index 1.
    if (_currentLevel == 2) analytics->LogEvent("tutorial_complete");
    int completed = DataManager::Instance().SaveGameData.NumLevelCompleted;
    // The counter was raised before this routine started, so the event goes out at 5, 10 and so on
    // up to 50.
    if (completed % 5 == 0 && completed <= 50) {
        analytics->LogCampaignEvent("campaign_complete_level_" + std::to_string(completed));
    }
}

void LevelSceneManager::SkipLevel() {
    CalculateCurrentLevel();
    LoadNextLevel();
}

void LevelSceneManager::GotoLevel(int level) {
    if (CalculateLevelCanGo(level)) LoadNextLevel();
}

bool LevelSceneManager::CalculateLevelCanGo(int level) {
    // The argument counts from 1. With 50 entries, 1 to 49 are accepted and become 0 to 48, so the
    // last entry, the coming-soon place, cannot be picked.
    if (level < 1 || level >= GetNumLevel()) return false;
    _currentLevel = level - 1;
    StoreCurrentLevel();
    return true;
}

void LevelSceneManager::CalculateCurrentLevel() {
    // The coming-soon place ends the order: the last entry, and with an order longer than the
    // game's levels every index from MAX_LEVEL on (they all play the coming-soon scene). From
    // there the next level is the first, so its play-again never walks through more endings.
    if (_currentLevel < GetNumLevel() - 1 && _currentLevel < CONST::MAX_LEVEL) {
        _currentLevel += 1;
    } else {
        _currentLevel = 0;
    }
    StoreCurrentLevel();
}

void LevelSceneManager::CalculateReplay() {
    // Stepping back from the first level wraps to the last entry: with 50 entries, 0 becomes 50
    // and then 49.
    if (_currentLevel == 0) _currentLevel = GetNumLevel();
    _currentLevel -= 1;
    StoreCurrentLevel();
}

void LevelSceneManager::StoreCurrentLevel() { DataManager::Instance().UserData.SetCurrentLevel(_currentLevel); }

void LevelSceneManager::ShowRate() {
    if (DataManager::Instance().SettingData.HasRate()) return;
    // Only an exact match asks for a rating, and the threshold stays put on that win.
    if (_currentLevel == _levelForRate) {
        engine::Log::Debug("==> Show Rate at level " + std::to_string(_currentLevel));
        StartRoutine(DelayShowRate());
    } else if (_levelForRate < _currentLevel) {
        // A threshold that was passed moves up one gap per win: after asking at 5 with a gap of
        // 10, the win that leads to 6 sets it to 15.
        _levelForRate += ConfigGame::NumberLevelBetweenShowRate;
    }
}
