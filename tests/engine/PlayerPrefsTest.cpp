#include <gtest/gtest.h>

#include <fstream>

#include "TestDirs.h"
#include "engine/PlayerPrefs.h"

namespace {

TEST(PlayerPrefsTest, ValuesSurviveARestartOfTheStore) {
    test::TempDir dir;
    {
        engine::PreferencesStore store(dir.Path() / "prefs.json");
        store.SetString("UserData", "{\"Gem\":250}");
        store.SetString("Other", "x");
        store.DeleteKey("Other");
    }
    engine::PreferencesStore reopened(dir.Path() / "prefs.json");
    EXPECT_TRUE(reopened.HasKey("UserData"));
    EXPECT_EQ(reopened.GetString("UserData"), "{\"Gem\":250}");
    EXPECT_FALSE(reopened.HasKey("Other"));
    EXPECT_EQ(reopened.GetString("Missing", "fallback"), "fallback");
}

TEST(PlayerPrefsTest, CorruptedFileStartsEmptyAndIsReplacedByTheNextSave) {
    for (const char* contents : {"{not json", "[1,2]", "null", ""}) {
        test::TempDir dir;
        auto file = dir.Path() / "prefs.json";
        std::ofstream(file) << contents;
        engine::PreferencesStore store(file);
        EXPECT_FALSE(store.HasKey("UserData")) << contents;
        store.SetString("UserData", "ok");
        EXPECT_EQ(engine::PreferencesStore(file).GetString("UserData"), "ok") << contents;
    }
}

TEST(PlayerPrefsTest, AWriteThatCannotCompleteLeavesThePreviousFileIntact) {
    test::TempDir dir;
    auto file = dir.Path() / "prefs.json";
    engine::PreferencesStore store(file);
    store.SetString("UserData", "first");
    // A directory squatting on the temporary name makes the write fail midway, as a crash would.
    std::filesystem::create_directory(file.string() + ".tmp." + std::to_string(::getpid()));
    store.SetString("UserData", "second");
    EXPECT_EQ(engine::PreferencesStore(file).GetString("UserData"), "first");
}

}  // namespace
