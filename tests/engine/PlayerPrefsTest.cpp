/*
 * Checks a key-value store kept in one JSON file, often by opening another store on the same path,
 * since that shows what the disk holds and not what the first one has in memory. Setting a value
 * changes memory at once, Save tells whether the disk has it, and closing the store writes what is
 * still waiting. A new save keeps the former file as the ".prev" copy, which opening falls back on
 * when the main file is missing or damaged. A path that cannot be read at all leaves the store
 * working in memory only.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include <sys/wait.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "TestDirs.h"
#include "engine/PlayerPrefs.h"

namespace {

// There is no Save here: the inner block closes the store, and that alone must write both the
// value and the deletion.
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
    // Broken syntax, two valid texts that are not objects, and an empty file. There is no previous
    // generation beside them, so the store has nothing to recover and starts empty.
    for (const char* contents : {"{not json", "[1,2]", "null", ""}) {
        test::TempDir dir;
        auto file = dir.Path() / "prefs.json";
        std::ofstream(file) << contents;
        engine::PreferencesStore store(file);
        EXPECT_FALSE(store.HasKey("UserData")) << contents;
        store.SetString("UserData", "ok");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(engine::PreferencesStore(file).GetString("UserData"), "ok") << contents;
    }
}

TEST(PlayerPrefsTest, AWriteThatCannotCompleteLeavesThePreviousFileIntact) {
    test::TempDir dir;
    auto file = dir.Path() / "prefs.json";
    engine::PreferencesStore store(file);
    store.SetString("UserData", "first");
    // Needed so that a complete file exists before the failing write; otherwise there would be
    // nothing to keep intact.
    ASSERT_TRUE(store.Save());
    // A directory squatting on the temporary name makes the write fail midway, as a crash would.
    std::filesystem::create_directory(file.string() + ".tmp." + std::to_string(::getpid()));
    store.SetString("UserData", "second");
    EXPECT_FALSE(store.Save());
    // The first store still holds "second" in memory, so the disk has to be read through another
    // one.
    EXPECT_EQ(engine::PreferencesStore(file).GetString("UserData"), "first");
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sorted, because directory order is unspecified and callers compare or index the result.
std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Two saves leave two generations: the file and the previous copy.
void StoreTwoGenerations(const std::filesystem::path& file) {
    engine::PreferencesStore store(file);
    store.SetString("UserData", "older");
    // Waiting here gives "older" a generation of its own; without it both values might reach the
    // disk in one write and no previous copy would exist. A failed ASSERT returns from this helper
    // only, not from the test that called it.
    ASSERT_TRUE(store.Save());
    // Written when the store closes at the end of the function, which moves "older" to the
    // previous copy.
    store.SetString("UserData", "newer");
}

TEST(PlayerPrefsTest, ADamagedFileIsKeptAsideAndThePreviousGenerationRecovered) {
    // Each entry spoils only the main file in its own way: cut short, extended, emptied, wrong
    // type, nested 100 deep, or grown to 209715200 bytes. The previous copy stays good.
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> damage[] = {
        {"truncated", [](const auto& file) { std::filesystem::resize_file(file, 10); }},
        {"trailing bytes", [](const auto& file) { std::ofstream(file, std::ios::app) << "}garbage"; }},
        {"empty", [](const auto& file) { std::filesystem::resize_file(file, 0); }},
        {"not an object", [](const auto& file) { std::ofstream(file) << "[\"UserData\"]"; }},
        {"too deep", [](const auto& file) { std::ofstream(file) << std::string(100, '[') << std::string(100, ']'); }},
        {"200 MB", [](const auto& file) { std::filesystem::resize_file(file, 200u * 1024 * 1024); }},
    };
    for (const auto& [name, harm] : damage) {
        SCOPED_TRACE(name);
        test::TempDir dir;
        const auto file = dir.Path() / "prefs.json";
        StoreTwoGenerations(file);
        harm(file);
        // Taken after the harm, to show later that the copy set aside is the damaged file in full.
        const auto damagedSize = std::filesystem::file_size(file);
        engine::Log::ClearRecent();
        engine::PreferencesStore store(file);
        EXPECT_EQ(store.GetString("UserData"), "older");
        EXPECT_TRUE(store.IsWritable());
        EXPECT_TRUE(engine::Log::RecentContains("is damaged ("));
        EXPECT_TRUE(engine::Log::RecentContains("recovered the previous generation"));
        const auto names = Names(dir.Path());
        // The main file has been moved aside and is not written again until the next save.
        // "damaged-" sorts before "prev", so the damaged copy is names[0].
        ASSERT_EQ(names.size(), 2u);  // the damaged copy and the previous generation
        EXPECT_TRUE(names[0].starts_with("prefs.json.damaged-")) << names[0];
        EXPECT_EQ(std::filesystem::file_size(dir.Path() / names[0]), damagedSize);
        // Recovery must leave a store that can still save, not just one that can be read.
        store.SetString("UserData", "played on");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(engine::PreferencesStore(file).GetString("UserData"), "played on");
    }
}

TEST(PlayerPrefsTest, AFileThatCannotBeReadIsNeverOverwritten) {
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> unreadable[] = {
        {"FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"directory", [](const auto& file) { std::filesystem::create_directory(file); }},
        {"no permission",
         [](const auto& file) {
             // The content is valid, so only the missing permission can be the cause of the
             // refusal.
             std::ofstream(file) << R"({"UserData": "kept"})";
             std::filesystem::permissions(file, std::filesystem::perms::none);
         }},
    };
    for (const auto& [name, make] : unreadable) {
        if (std::string(name) == "no permission" && ::geteuid() == 0) continue;  // root reads anyway
        SCOPED_TRACE(name);
        test::TempDir dir;
        const auto file = dir.Path() / "prefs.json";
        make(file);
        // Taken from the link itself, so the device case must remain a link and not become a
        // regular file.
        const auto type = std::filesystem::symlink_status(file).type();
        engine::Log::ClearRecent();
        engine::PreferencesStore store(file);  // returns at once: the FIFO is not opened for reading
        EXPECT_FALSE(store.IsWritable());
        EXPECT_TRUE(engine::Log::RecentContains("could not be read ("));
        EXPECT_TRUE(engine::Log::RecentContains("plays on in memory"));
        store.SetString("UserData", "in memory");
        EXPECT_EQ(store.GetString("UserData"), "in memory");
        // Save has to admit that nothing reached the disk, although the value just set can be read
        // back from memory.
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), type);
        // Neither a temporary nor a copy set aside may appear: unlike a damaged file, an
        // unreadable one stays where it is.
        EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"prefs.json"});
    }
}

TEST(PlayerPrefsTest, StaleTemporariesOfDeadWritersAreRemovedAtStart) {
    test::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    StoreTwoGenerations(file);
    // Gives a process id that no longer belongs to anyone. Waiting for the child matters, since an
    // exited child keeps its id until it is reaped. _exit skips the exit handlers and stream
    // buffers inherited from the test process.
    const pid_t dead = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    // The parent of the test process stands for a writer that is still running.
    const std::string alive = std::to_string(::getppid());
    // Only the first two may be removed, the leftovers of the dead process for the main file and
    // for its previous copy. The others have a living owner, a suffix that is not a process id, or
    // another file's name.
    for (const std::string& name : std::vector<std::string>{"prefs.json.tmp." + std::to_string(dead), "prefs.json.prev.tmp." + std::to_string(dead),
                                    "prefs.json.tmp." + alive, "prefs.json.tmp.x1", "other.json.tmp." + std::to_string(dead)}) {
        std::ofstream(dir.Path() / name) << "{";
    }
    engine::PreferencesStore store(file);
    EXPECT_EQ(store.GetString("UserData"), "newer");
    // Listed in sorted order: the digits of the living id come before "x1".
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"other.json.tmp." + std::to_string(dead), "prefs.json",
                                                            "prefs.json.prev", "prefs.json.tmp." + alive,
                                                            "prefs.json.tmp.x1"}));
}

TEST(PlayerPrefsTest, AMissingFileWithAPreviousGenerationRecoversIt) {
    test::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    StoreTwoGenerations(file);
    std::filesystem::remove(file);
    EXPECT_EQ(engine::PreferencesStore(file).GetString("UserData"), "older");
    // Recovery must not use up the copy it read: it still holds "older" after the recovering store
    // has closed.
    EXPECT_NE(Contents(file.string() + ".prev").find("older"), std::string::npos);
}

TEST(PlayerPrefsTest, ChangesMadeInAChangeSetReachTheDiskAsOneGeneration) {
    test::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    engine::PreferencesStore store(file);
    store.SetString("Gem", "250");
    store.SetString("Level", "4");
    ASSERT_TRUE(store.Save());
    // The counter may already include earlier changes, so only differences from this value are
    // checked.
    const auto before = store.Commits();
    {
        const engine::PreferencesStore::ChangeSet win(store);
        store.SetString("Gem", "260");
        {
            const engine::PreferencesStore::ChangeSet inner(store);
            store.SetString("Level", "5");
        }
        // The end of the inner set commits nothing, as the outer one is still open.
        EXPECT_EQ(store.Commits(), before);  // held back until the outermost set ends
        // Reads inside a set already see its pending changes.
        EXPECT_EQ(store.GetString("Level"), "5");
    }
    // Two changed keys, one commit.
    EXPECT_EQ(store.Commits(), before + 1);
    { const engine::PreferencesStore::ChangeSet nothing(store); }
    // A set in which nothing changed adds no commit.
    EXPECT_EQ(store.Commits(), before + 1);
    ASSERT_TRUE(store.Save());
    // The generation before the change set is the previous one on disk: nothing in between was written.
    engine::PreferencesStore previous(store.PreviousFile());
    // Had the first change been written separately, the previous copy would hold Gem 260 with
    // Level 4 and not 250 with 4.
    EXPECT_EQ(previous.GetString("Gem"), "250");
    EXPECT_EQ(previous.GetString("Level"), "4");
    engine::PreferencesStore reopened(file);
    EXPECT_EQ(reopened.GetString("Gem"), "260");
    EXPECT_EQ(reopened.GetString("Level"), "5");
}

// However the writer keeps up, the disk ends with the newest and never holds one out of order.
TEST(PlayerPrefsTest, ManyQuickChangesEndWithTheNewestOnDiskAndOnlyAnOlderOneBeforeIt) {
    test::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    {
        engine::PreferencesStore store(file);
        // No Save between the changes, so the writer may skip generations; which ones reach the
        // disk depends on timing.
        for (int generation = 1; generation <= 500; ++generation) store.SetString("Gem", std::to_string(generation));
    }  // closing the store writes what is waiting
    EXPECT_EQ(engine::PreferencesStore(file).GetString("Gem"), "500");
    // The previous copy is opened as a store of its own. If all the changes went out in one write
    // there is no such copy, and the fallback "0" still satisfies the check.
    EXPECT_LT(std::stoi(engine::PreferencesStore(file.string() + ".prev").GetString("Gem", "0")), 500);
}

}  // namespace
