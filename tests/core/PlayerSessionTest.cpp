#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GameStateFixture.h"
#include "TestDirs.h"
#include "core/ConfigGame.h"
#include "core/DataManager.h"
#include "core/GameInfo.h"
#include "core/PlayerSession.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a run changes in the process, and whether the next session finds it put back.
TEST(PlayerSession, EndingWritesThePreferencesAndPutsTheProcessStateBack) {
    test::TempDir dir;
    const std::filesystem::path before = engine::Paths::DataDir();
    const engine::LocalDateTime fixed = test::LocalAt(2031, 5, 1, 9, 0);
    {
        PlayerSession session({dir.Path(), false});
        EXPECT_EQ(engine::Paths::DataDir(), dir.Path());
        DataManager::Instance().UserData.SetGem(120);
        DataManager::Instance().SaveUserData();
        engine::PlayerPrefs::SetString("Probe", "kept");
        ConfigGame::EnableAds = false;
        GameInfo::CurrentLevelId = "Level7";
        engine::WallClock::SetSource([fixed] { return fixed; });
        engine::Log::Info("said during the session");
    }
    // On the disk, not only in a store that is gone.
    const std::string stored = ReadFile(dir.Path() / "prefs.json");
    EXPECT_NE(stored.find("\"Probe\""), std::string::npos) << stored;
    EXPECT_NE(stored.find("\\\"Gem\\\":120"), std::string::npos) << stored;

    EXPECT_EQ(engine::Paths::DataDir(), before);
    EXPECT_TRUE(ConfigGame::EnableAds);
    EXPECT_EQ(GameInfo::CurrentLevelId, "");
    EXPECT_NE(engine::WallClock::Now().instant, fixed.instant);

    // The next session over the same folder is a new launch: the log starts empty, the
    // records load again from what the last one stored.
    PlayerSession next({dir.Path(), false});
    EXPECT_FALSE(engine::Log::RecentContains("said during the session"));
    EXPECT_EQ(DataManager::Instance().UserData.Gem(), 120);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Probe"), "kept");
}

TEST(PlayerSession, RelaunchReloadsTheRecordsFromTheStore) {
    test::TempDir dir;
    PlayerSession session({dir.Path(), false});
    DataManager::Instance().UserData.SetGem(5);
    // Written behind the loaded records' back, as another launch of the game would have left it.
    engine::PlayerPrefs::SetString("UserData", R"({"CurrentLevel":3,"Gem":40,"IsFirstOpen":false,"IsAcceptGDPR":true})");
    EXPECT_EQ(DataManager::Instance().UserData.Gem(), 5);
    session.Relaunch();
    EXPECT_EQ(DataManager::Instance().UserData.Gem(), 40);
}

}  // namespace
