#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "TestDirs.h"
#include "core/ConfigGame.h"
#include "core/DataManager.h"
#include "core/GameInfo.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"

namespace test {

// A local date-time at a fixed UTC offset (minutes), for a wall clock that tests control.
inline engine::LocalDateTime LocalAt(int year, unsigned month, unsigned day, int hour, int minute,
                                     int offsetMinutes = 60) {
    using namespace std::chrono;
    auto local = local_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute);
    return engine::LocalDateTime{system_clock::time_point(local.time_since_epoch() - minutes(offsetMinutes)),
                                 minutes(offsetMinutes)};
}

// Fresh game state for each test: a preference store and data directory of its own, built-in
// configuration, no player data loaded yet and a wall clock that stands still where the test sets
// it.
class GameStateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Log::ClearRecent();
        engine::Paths::SetDataDir(dir.Path());
        engine::PlayerPrefs::Use(std::make_unique<engine::PreferencesStore>(dir.Path() / "prefs.json"));
        ConfigGame::RestoreDefaults();
        GameInfo::Reset();
        DataManager::ResetInstance();
        SetNow(LocalAt(2026, 12, 22, 10, 30));
    }
    void TearDown() override {
        DataManager::ResetInstance();
        ConfigGame::RestoreDefaults();
        GameInfo::Reset();
        engine::WallClock::SetSource({});
        engine::PlayerPrefs::Reset();
        engine::Paths::Reset();
    }

    void SetNow(engine::LocalDateTime now) {
        engine::WallClock::SetSource([now] { return now; });
    }
    // Forgets the loaded records, as a new launch of the app would.
    void Relaunch() { DataManager::ResetInstance(); }
    std::string Stored(const std::string& key) const { return engine::PlayerPrefs::GetString(key); }

    TempDir dir;
};

}  // namespace test
