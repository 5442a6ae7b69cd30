// What the tools write for a person (screenshots, contact sheets, reports), run as the real
// binary: a write that failed is reported and fails the run, leaves no partial file, and never
// goes over what is not a regular file or into a folder that was not there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "../BinaryRun.h"
#include "../puzzle/LevelFixture.h"

namespace {

namespace fs = std::filesystem;
using test::CommandRun;

// Shell text before the binary: writes past 4 KB of any file fail as on a full disk (the signal
// that would end the process is ignored, so the write returns an error).
constexpr const char* FULL_DISK = "trap '' XFSZ; ulimit -f 8; exec ";

class OutputFilesTest : public test::LevelFixture {
protected:
    CommandRun Run(const std::string& arguments, const std::string& before = "") {
        return test::RunBinary(arguments + " --assets " + assets.string(),
                               "timeout 300 " + std::string(before.empty() ? "" : "sh -c \"" + before + "\\$0 \\$@\" "));
    }
    // The folder's names other than the game's own: no temporary left beside a refused output.
    std::vector<std::string> Names(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::erase_if(names, [](const std::string& name) { return name == "assets" || name == "data" || name == "prefs.json"; });
        std::sort(names.begin(), names.end());
        return names;
    }
    // `command` with OUT standing for `out` and DATA for the run's data folder.
    std::string With(std::string command, const fs::path& out) const {
        command.replace(command.find("OUT"), 3, out.string());
        if (auto data = command.find("DATA"); data != std::string::npos) command.replace(data, 4, (dir.Path() / "data").string());
        return command;
    }
};



struct PictureTool {
    const char* command;  // OUT stands for the output file
    const char* success;  // what the tool says once the file is written
};

const PictureTool PICTURE_TOOLS[] = {
    {"--level Level1 --data-dir DATA --screenshot OUT", "Screenshot written"},
    {"contact-sheet --to 1 --out OUT", "Wrote "},
};

TEST_F(OutputFilesTest, AFullDiskFailsThePictureToolsAndLeavesNoPartialFile) {
    const fs::path out = dir.Path() / "picture.png";
    for (const PictureTool& tool : PICTURE_TOOLS) {
        SCOPED_TRACE(tool.command);
        const CommandRun run = Run(With(tool.command, out), FULL_DISK);
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_EQ(run.out.find(tool.success), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("was not written"), std::string::npos) << run.out;
        EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{}) << run.out;
        // With room on the disk the same run writes its picture.
        EXPECT_EQ(Run(With(tool.command, out)).exitCode, 0);
        EXPECT_GT(fs::file_size(out), 1000u);
        fs::remove(out);
    }
}

TEST_F(OutputFilesTest, OutputsRefuseAFifoAndAFolderThatIsNotThere) {
    const fs::path fifo = dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path missing = dir.Path() / "missing" / "out";
    const char* commands[] = {"--level Level1 --data-dir DATA --screenshot OUT", "contact-sheet --to 1 --out OUT",
                              "--autoplay --fast --levels 1 --data-dir DATA --report OUT"};
    for (const char* command : commands) {
        for (const fs::path& out : {fifo, missing}) {
            SCOPED_TRACE(With(command, out));
            const CommandRun run = Run(With(command, out));
            EXPECT_EQ(run.exitCode, 1) << run.out;
            EXPECT_NE(run.out.find("Cannot write " + out.string()), std::string::npos) << run.out;
            EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
            EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"fifo"});
        }
    }
}

}  // namespace
