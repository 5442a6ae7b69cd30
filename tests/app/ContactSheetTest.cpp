// contact-sheet, run as the real binary on the test levels: one cell per level of the order, and
// a failing run for a level that does not load or (with --solved) is not solved by its hint path.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "../BinaryRun.h"
#include "../puzzle/LevelFixture.h"

namespace {

using test::CommandRun;

class ContactSheetTest : public test::LevelFixture {
protected:
    CommandRun Run(const std::string& arguments) { return test::RunBinary("contact-sheet " + arguments + " --assets " + assets.string()); }
    // Width and height from a PNG's header; {0, 0} when the file is no PNG.
    static std::pair<int, int> PngSize(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::array<unsigned char, 24> header{};
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) || header[1] != 'P') return {0, 0};
        auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
        return {word(16), word(20)};
    }
};

TEST_F(ContactSheetTest, OneThumbnailPerLevelOfTheOrder) {
    // The test levels Level1, Level3 and LevelComingSoon: two rows of two 180 x 320 cells, 6 apart.
    const auto png = dir.Path() / "sheet.png";
    const CommandRun run = Run("--out " + png.string() + " --columns 2 --solved");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("3 level(s), 2 row(s) of 2"), std::string::npos) << run.out;
    EXPECT_EQ(PngSize(png), std::make_pair(6 + 2 * 186, 6 + 2 * 326));

    const CommandRun range = Run("--out " + png.string() + " --from 2 --to 2");
    ASSERT_EQ(range.exitCode, 0) << range.out;
    EXPECT_EQ(PngSize(png), std::make_pair(6 + 186, 6 + 326));
    EXPECT_EQ(Run("--out " + png.string() + " --from 9").exitCode, 2);
}

TEST_F(ContactSheetTest, FailsOnALevelThatDoesNotLoadOrIsNotSolved) {
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level2", R"({"base": "Prefabs/LevelPuzzle/Themes/Nowhere"})");
    // The hint traces the pole but the target sits elsewhere: its own hint path is rejected.
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level4",
               R"({"base": "Prefabs/LevelPuzzle/Themes/Street", "overrides": {"Target": {"rect": {"position": [200, 1500], "size": [200, 200]}}}})");
    const auto png = dir.Path() / "sheet.png";
    const CommandRun shown = Run("--out " + png.string() + " --to 3");
    EXPECT_EQ(shown.exitCode, 1) << shown.out;
    EXPECT_NE(shown.out.find("Level2.json: /base: no template"), std::string::npos) << shown.out;
    EXPECT_EQ(PngSize(png).first, 6 + 3 * 186);  // the broken level keeps its cell

    const CommandRun solved = Run("--out " + png.string() + " --from 4 --to 4 --solved");
    EXPECT_EQ(solved.exitCode, 1) << solved.out;
    EXPECT_NE(solved.out.find("Level4: its hint path was not accepted"), std::string::npos) << solved.out;
}

}  // namespace
