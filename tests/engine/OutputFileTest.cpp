// Files written for a person (reports, pictures): whole or not at all, never over what is not a
// regular file, never into a folder made up on the way.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "FileSizeLimit.h"
#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/OutputFile.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;

class OutputFileTest : public ::testing::Test {
protected:
    // The refusals provoked below are logged on purpose; the echo switch is global, so TearDown
    // restores it for tests that follow.
    void SetUp() override { engine::Log::SetEchoToStderr(false); }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }
    // Nothing but `keep` is left in the folder (no temporary, no new folder).
    void ExpectOnly(const std::vector<std::string>& keep) {
        // Directory order is unspecified, so the names are sorted before comparing; callers must
        // pass `keep` in sorted order too.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, keep);
    }
    test::TempDir dir;
};

TEST_F(OutputFileTest, RefusesTargetsThatAreNotRegularFilesAndLeavesThemAsTheyWere) {
    const fs::path target = dir.Path() / "out";
    std::ofstream(dir.Path() / "real") << "real";
    // Each `make` puts something different at the same path, and `reason` is the part of the log
    // message that must explain the refusal.
    const struct {
        const char* name;
        std::function<bool()> make;  // false: this machine cannot make it
        const char* reason;
    } cases[] = {
        {"fifo", [&] { return ::mkfifo(target.c_str(), 0600) == 0; }, "is not a regular file"},
        {"device", [&] { return ::mknod(target.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }, "is not a regular file"},
        {"folder", [&] { return fs::create_directory(target); }, "is not a regular file"},
        {"link to a file", [&] { fs::create_symlink(dir.Path() / "real", target); return true; }, "symbolic link"},
        {"link to a device", [&] { fs::create_symlink("/dev/null", target); return true; }, "symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the target of the previous round. On a symbolic link this removes the link and
        // not what it points to, so "real" survives.
        fs::remove_all(target);
        engine::Log::ClearRecent();
        // Making a device node usually needs privileges; without them the case is skipped and not
        // counted as a failure.
        if (!c.make()) continue;
        // symlink_status looks at the link itself. Following it would report the type of the file
        // or device behind it, and a link replaced by a regular file could go unnoticed.
        const auto type = fs::symlink_status(target).type();
        EXPECT_FALSE(engine::WriteOutputFile(target, "new"));
        EXPECT_TRUE(engine::Log::RecentContains(c.reason));
        EXPECT_EQ(fs::symlink_status(target).type(), type);
        ExpectOnly({"out", "real"});
    }
    // Writing through the link would have changed this content even though the link kept its type.
    EXPECT_EQ(engine::ReadFileText(dir.Path() / "real"), "real");
}

TEST_F(OutputFileTest, WritesNewAndReplacesRegularFilesButMakesNoFolder) {
    EXPECT_TRUE(engine::WriteOutputFile(dir.Path() / "a.json", "one"));
    // The second write takes the replacing path, as the first has already created the file.
    EXPECT_TRUE(engine::WriteOutputFile(dir.Path() / "a.json", "two"));
    EXPECT_EQ(engine::ReadFileText(dir.Path() / "a.json"), "two");
    // The parent folder is absent, and ExpectOnly below confirms that it was not created for the
    // occasion.
    EXPECT_FALSE(engine::WriteOutputFile(dir.Path() / "missing" / "b.json", "x"));
    EXPECT_TRUE(engine::Log::RecentContains("does not exist"));
    ExpectOnly({"a.json"});
}

TEST_F(OutputFileTest, AFullDiskLeavesNoPartialFileAndTheOldOneIntact) {
    std::ofstream(dir.Path() / "kept.png") << "old";
    // 65536 bytes against a limit of 1024, so neither write can finish.
    const std::string big(64 * 1024, 'x');
    {
        // The inner block ends the life of the limit before the folder is examined.
        test::FileSizeLimit full(1024);
        EXPECT_FALSE(engine::WriteOutputFile(dir.Path() / "new.png", big));
        EXPECT_FALSE(engine::WriteOutputFile(dir.Path() / "kept.png", big));
    }
    // "new.png" had no earlier version, so nothing may remain of it; "kept.png" must still be
    // there with its old content.
    ExpectOnly({"kept.png"});
    EXPECT_EQ(engine::ReadFileText(dir.Path() / "kept.png"), "old");
}

}  // namespace
