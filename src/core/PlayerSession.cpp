#include "core/PlayerSession.h"

#include <memory>

#include "core/ConfigGame.h"
#include "core/DataManager.h"
#include "core/GameInfo.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"

namespace {

// Built-in configuration, no run facts and no player records loaded: what a fresh launch sees.
void StartAfresh() {
    DataManager::ResetInstance();
    ConfigGame::RestoreDefaults();
    GameInfo::Reset();
}

}  // namespace

PlayerSession::PlayerSession(const Settings& settings) : _quietLog(!settings.logToTerminal) {
    if (_quietLog) engine::Log::SetEchoToStderr(false);
    engine::Log::ClearRecent();
    if (!settings.dataDir.empty()) engine::Paths::SetDataDir(settings.dataDir);
    engine::PlayerPrefs::Use(std::make_unique<engine::PreferencesStore>(engine::Paths::DataDir() / "prefs.json"));
    StartAfresh();
    engine::WallClock::SetSource({});
}

PlayerSession::~PlayerSession() {
    // The records go before the store they were loaded from; closing the store writes out what
    // it still holds, while the data folder is the one it was opened in.
    StartAfresh();
    engine::WallClock::SetSource({});
    engine::PlayerPrefs::Reset();
    engine::Paths::Reset();
    if (_quietLog) engine::Log::SetEchoToStderr(true);
}

void PlayerSession::Relaunch() { DataManager::ResetInstance(); }
