// The data folder as the real binary uses it: one owner at a time, never a shared folder, never a
// link followed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "../BinaryRun.h"
#include "../HeadlessGame.h"
#include "../TestDirs.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;

// Reads back the player's level after the game has ended. The store keeps "UserData" as a string
// that itself holds JSON, so it is parsed a second time here. Parsing is told not to throw: a
// missing or broken entry comes out as no object and gives -1, as does an object without
// "CurrentLevel".
int StoredLevel(const fs::path& dataDir) {
    // The log's echo is off while the store opens the file, to keep its messages out of the test
    // output, and is switched back on whatever the store found.
    engine::Log::SetEchoToStderr(false);
    engine::PreferencesStore store(dataDir / "prefs.json");
    engine::Log::SetEchoToStderr(true);
    const auto user = nlohmann::json::parse(store.GetString("UserData"), nullptr, false);
    return user.is_object() ? user.value("CurrentLevel", -1) : -1;
}

// The command lines go through a shell; the single quotes keep a path with spaces in one piece.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(DataFolderTest, ASecondGameOnTheSameFolderIsTurnedAwayUntilTheFirstEndsEvenByAKill) {
    test::TempDir dir;
    test::HeadlessGame first(test::SelfPlaying(dir.Path()));
    // Awaited twice because the check for a stored level of at least 2 further down counts on two
    // wins before the kill.
    ASSERT_TRUE(first.WaitForLine("==> Gem: slient"));
    ASSERT_TRUE(first.WaitForLine("==> Gem: slient"));

    const test::CommandRun second = test::RunBinary("--autoplay --fast --levels 1 --data-dir " + Quoted(dir.Path()));
    // A folder in use has an exit code of its own, 3; a folder that is missing or refused gives 2
    // in the tests below.
    EXPECT_EQ(second.exitCode, 3) << second.out;
    EXPECT_NE(second.out.find("Sketchfill is already running with the data folder " + dir.Path().string() +
                              " (process " + std::to_string(first.Pid()) + ")"),
              std::string::npos)
        << second.out;
    // The tools do not use the folder, and a single level's picture does not keep player data.
    EXPECT_EQ(test::RunBinary("check-levels Level1").exitCode, 0);
    EXPECT_EQ(test::RunBinary("--level Level1 --screenshot " + Quoted(dir.Path() / "level.png") + " --data-dir " +
                              Quoted(dir.Path()))
                  .exitCode,
              0);

    // The level is read after the kill, when the first game can no longer change it. The third
    // start then has to get the folder although its last owner had no orderly end.
    first.Kill();
    const int level = StoredLevel(dir.Path());
    ASSERT_GE(level, 2);  // two levels won and nothing rolled back by the second start
    const test::CommandRun third = test::RunBinary("--autoplay --fast --levels 1 --data-dir " + Quoted(dir.Path()));
    EXPECT_EQ(third.exitCode, 0) << third.out;
    // One more level won on top of the stored one, say 3 to 4, shows that the third game went on
    // from the saved progress and did not start afresh.
    EXPECT_EQ(StoredLevel(dir.Path()), level + 1);
}

TEST(DataFolderTest, WithoutAHomeTheGameRefusesToStartUnlessGivenAFolder) {
    test::TempDir dir;
    // From inside the empty folder, with none of the variables that name a home.
    auto run = [&](const std::string& arguments) {
        // Starting inside the empty folder means that a fallback to a relative path would leave
        // its files there, where the emptiness check sees them. The error output is merged in
        // because the refusal is looked up in the same text.
        return test::RunCommand("cd " + Quoted(dir.Path()) + " && env -u HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME " +
                                SKETCHFILL_BINARY + " " + arguments + " 2>&1");
    };
    const test::CommandRun homeless = run("--headless --frames 2");
    EXPECT_EQ(homeless.exitCode, 2) << homeless.out;
    EXPECT_NE(homeless.out.find("No folder for the player's data: neither HOME nor XDG_DATA_HOME is set"),
              std::string::npos)
        << homeless.out;
    EXPECT_TRUE(fs::is_empty(dir.Path()));  // nothing written anywhere near

    // The "data" folder does not exist yet: the game has to create it, and two frames are enough
    // for the store to be written.
    const test::CommandRun given = run("--headless --frames 2 --data-dir " + Quoted(dir.Path() / "data"));
    EXPECT_EQ(given.exitCode, 0) << given.out;
    EXPECT_TRUE(fs::exists(dir.Path() / "data" / "prefs.json"));
}

TEST(DataFolderTest, AFolderEveryUserCanWriteToIsRefused) {
    test::TempDir dir;
    // Sets all permission bits, including writing for others. The folder must still be empty
    // afterwards, so the refusal has to come before the first file is created.
    fs::permissions(dir.Path(), fs::perms::all);
    const test::CommandRun run = test::RunBinary("--headless --frames 2 --data-dir " + Quoted(dir.Path()));
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_NE(run.out.find("can be written by every user"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(DataFolderTest, LinksPlantedForTheLogAnalyticsAndStoreAreNeverFollowed) {
    test::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directory(data);
    const char* names[] = {"sketchfill.log", "analytics.jsonl", "prefs.json"};
    for (const char* name : names) {
        // The targets lie outside the data folder and share one recognisable text, which would
        // pass as a store with 999 gems. Any write through a link would change it.
        std::ofstream(dir.Path() / name) << R"({"UserData": "{\"Gem\":999}"})";
        fs::create_symlink(dir.Path() / name, data / name);
    }
    const test::CommandRun run = test::RunBinary("--autoplay --fast --levels 1 --data-dir " + Quoted(data));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("could not be read (a symbolic link)"), std::string::npos) << run.out;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Two separate checks: the link must not have been replaced by a real file, and the file
        // it points to must not have been written.
        EXPECT_TRUE(fs::is_symlink(data / name));
        EXPECT_EQ(engine::ReadFileText(dir.Path() / name), R"({"UserData": "{\"Gem\":999}"})");
    }
}

}  // namespace
