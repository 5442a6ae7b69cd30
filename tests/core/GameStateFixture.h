#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "TestDirs.h"
// What the fixtures built on this one read and set.
#include "core/ConfigGame.h"
#include "core/DataManager.h"
#include "core/GameInfo.h"
#include "core/PlayerSession.h"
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

// Fresh game state for each test: a player session over a data directory of its own (its own
// preference store, built-in configuration, no player data loaded yet, a quiet log) and a wall
// clock that stands still where the test sets it. The session puts everything back at the end.
class GameStateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        session.emplace(PlayerSession::Settings{dir.Path(), false});
        SetNow(LocalAt(2026, 12, 22, 10, 30));
    }
    void TearDown() override { session.reset(); }

    void SetNow(engine::LocalDateTime now) {
        engine::WallClock::SetSource([now] { return now; });
    }
    // Forgets the loaded records, as a new launch of the app would.
    void Relaunch() { session->Relaunch(); }
    std::string Stored(const std::string& key) const { return engine::PlayerPrefs::GetString(key); }

    TempDir dir;
    std::optional<PlayerSession> session;
};

}  // namespace test
