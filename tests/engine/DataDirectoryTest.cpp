/*
 * Exercises the guards around the data folder on real file system entries: the folder is made
 * private or refused, data files are opened for append unless something other than a regular file
 * stands at the path, and a lock file admits one holder at a time. Each test works in its own
 * TempDir and checks the reason text along with the outcome, so rewording a message in the engine
 * breaks these tests.
 */
#include "engine/DataDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "TestDirs.h"
#include "engine/DataDirectoryLock.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;

TEST(DataDirectoryTest, AMissingFolderIsMadeForItsOwnerAndOneOthersCanWriteIsRefused) {
    test::TempDir dir;
    std::string why;
    const fs::path made = dir.Path() / "share" / "sketchfill";
    // Neither "share" nor "sketchfill" exists yet, so the call has to make the parent folder as
    // well.
    ASSERT_TRUE(engine::PrepareDataDirectory(made, why)) << why;
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(engine::PrepareDataDirectory(made, why)) << why;  // an existing folder of ours

    // Pairs the words the refusal must contain with a function that makes the offending path. The
    // functions run inside the loop, so each path comes into being just before it is tried.
    const std::pair<const char*, std::function<fs::path()>> refused[] = {
        {"can be written by every user",
         [&] {
             const fs::path open = dir.Path() / "open";
             fs::create_directory(open);
             // Set in a second step because the umask cuts the mode a new folder gets: with 022 it
             // would be 0755, which other users cannot write.
             fs::permissions(open, fs::perms::all);
             return open;
         }},
        {"is not a folder",
         [&] {
             std::ofstream(dir.Path() / "file") << "x";
             return dir.Path() / "file";
         }},
    };
    for (const auto& [reason, make] : refused) {
        SCOPED_TRACE(reason);
        // The string is shared by the rounds; cleared, it cannot pass a check with the reason of
        // the round before.
        why.clear();
        EXPECT_FALSE(engine::PrepareDataDirectory(make(), why));
        EXPECT_NE(why.find(reason), std::string::npos) << why;
    }
}

TEST(DataDirectoryTest, DataFilesAreAppendedToButNeverThroughALinkOrIntoAFifo) {
    test::TempDir dir;
    const fs::path victim = dir.Path() / "victim";
    std::ofstream(victim) << "untouched";
    // The second link points at a file that does not exist, since opening through it could create
    // the target. The link to the victim has to stay first: it becomes data-0, which is opened
    // again after the loop.
    const std::pair<const char*, std::function<void(const fs::path&)>> refused[] = {
        {"a symbolic link", [&](const fs::path& file) { fs::create_symlink(victim, file); }},
        {"a symbolic link", [&](const fs::path& file) { fs::create_symlink(dir.Path() / "nowhere", file); }},
        {"not a regular file", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"not a regular file", [](const fs::path& file) { fs::create_directory(file); }},
    };
    int index = 0;
    for (const auto& [reason, make] : refused) {
        SCOPED_TRACE(reason);
        const fs::path file = dir.Path() / ("data-" + std::to_string(index++));
        make(file);
        std::string why;
        EXPECT_EQ(engine::OpenDataFileForAppend(file, why), -1);  // returns at once, even for the FIFO
        EXPECT_EQ(why, reason);
    }
    // A writer that may wait on a FIFO still never follows a link.
    std::string why;
    EXPECT_EQ(engine::OpenDataFileForAppend(dir.Path() / "data-0", why, engine::DataFileStreams::Allow), -1);
    EXPECT_EQ(why, "a symbolic link");
    EXPECT_EQ(engine::ReadFileText(victim), "untouched");
    // Would be true if an open had gone through the dangling link and created its target.
    EXPECT_FALSE(fs::exists(dir.Path() / "nowhere"));

    const fs::path log = dir.Path() / "sketchfill.log";
    // Opened anew for each line, so a second open that truncated the file would lose "one".
    for (const char* line : {"one\n", "two\n"}) {
        std::string why;
        const int fd = engine::OpenDataFileForAppend(log, why);
        ASSERT_GE(fd, 0) << why;
        EXPECT_TRUE(engine::WriteAll(fd, line, why)) << why;
        ::close(fd);
    }
    EXPECT_EQ(engine::ReadFileText(log), "one\ntwo\n");
    EXPECT_EQ(fs::status(log).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(DataDirectoryTest, OneOwnerAtATimeNamedToTheNextAndFreedWithIt) {
    test::TempDir dir;
    {
        engine::DataDirectoryLock owner(dir.Path());
        ASSERT_EQ(owner.Result(), engine::DataDirectoryLock::Outcome::Owned) << owner.Why();
        // A second taker (another open of the lock file, as another process makes) is turned away.
        engine::DataDirectoryLock second(dir.Path());
        EXPECT_EQ(second.Result(), engine::DataDirectoryLock::Outcome::InUse);
        // Both takers live in this process, so the holder named is the test's own pid. The lock
        // must therefore also conflict between two opens within one process.
        EXPECT_EQ(second.Why(), "process " + std::to_string(::getpid()));
    }
    // Succeeds because the block above has ended and its destructors gave the lock up.
    engine::DataDirectoryLock next(dir.Path());
    EXPECT_EQ(next.Result(), engine::DataDirectoryLock::Outcome::Owned) << next.Why();

    test::TempDir linked;
    std::ofstream(linked.Path() / "victim") << "untouched";
    // The link is planted under the lock's own file name before the lock is taken; the victim's
    // text then shows that nothing was written through it.
    fs::create_symlink(linked.Path() / "victim", linked.Path() / engine::DataDirectoryLock::FILE_NAME);
    engine::DataDirectoryLock refused(linked.Path());
    EXPECT_EQ(refused.Result(), engine::DataDirectoryLock::Outcome::Failed);
    EXPECT_NE(refused.Why().find("a symbolic link"), std::string::npos) << refused.Why();
    EXPECT_EQ(engine::ReadFileText(linked.Path() / "victim"), "untouched");
}

}  // namespace
