#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

#include "HeadlessGame.h"
#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {

struct StoredProgress {
    int level = -1;
    int gems = -1;
};

StoredProgress ReadProgress(const std::filesystem::path& dataDir) {
    engine::PreferencesStore store(dataDir / "prefs.json");
    auto user = nlohmann::json::parse(store.GetString("UserData"), nullptr, false);
    if (!user.is_object()) return {};
    return {user.value("CurrentLevel", -1), user.value("Gem", -1)};
}

// Every won level pays its 10 gems once: after the first-start gift of 250, the stored balance
// and the stored level agree whenever the game is killed, however close to a win the kill lands.
TEST(WinKillTest, AKillAtTheMomentOfWinningNeverPaysALevelTwice) {
    test::TempDir dir;
    engine::Log::SetEchoToStderr(false);
    {
        test::HeadlessGame first(test::SelfPlaying(dir.Path(), 1));
        ASSERT_EQ(first.Wait(), 0);
    }
    StoredProgress progress = ReadProgress(dir.Path());
    ASSERT_EQ(progress.level, 1);
    ASSERT_EQ(progress.gems, 260);

    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> winsBeforeKill(1, 3);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    int kills = 0;
    while (kills < 40 && std::chrono::steady_clock::now() < deadline) {
        test::HeadlessGame game(test::SelfPlaying(dir.Path()));
        // The reward's log line is written as the gems are paid, before the level advances.
        bool won = true;
        for (int wins = winsBeforeKill(random); won && wins > 0; --wins) won = game.WaitForLine("==> Gem: slient");
        ASSERT_TRUE(won) << "the game stopped before its win";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        game.Kill();
        ++kills;
        const StoredProgress after = ReadProgress(dir.Path());
        ASSERT_GE(after.level, progress.level) << "kill " << kills;
        ASSERT_EQ(after.gems, 250 + 10 * after.level) << "kill " << kills << " at level " << after.level;
        progress = after;
    }
    engine::Log::SetEchoToStderr(true);
    EXPECT_GE(kills, 10);
    std::printf("%d kills, reached level %d\n", kills, progress.level);
}

}  // namespace
