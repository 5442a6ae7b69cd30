// check-levels, judge, the single-level screenshot and the single-scene modes, run as the real binary on the test levels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../BinaryRun.h"
#include "../puzzle/LevelFixture.h"

namespace {

using test::CommandRun;

// Each test runs the real program on its own copy of the assets, so levels written by one test do
// not show up in another. File names go into the command line without quotes and therefore must
// not contain spaces.
class LevelToolsTest : public test::LevelFixture {
protected:
    CommandRun Run(const std::string& arguments) { return test::RunBinary(arguments + " --assets " + assets.string()); }
    std::string WriteFile(const std::string& name, const std::string& text) {
        const auto file = dir.Path() / name;
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the program that reads it is started.
        std::ofstream(file) << text;
        return file.string();
    }
};

TEST_F(LevelToolsTest, CheckLevelsProvesEverySolvableLevelAndReportsInWindowPixels) {
    // Without level names the whole order is checked: Level1, Level3 and LevelComingSoon. That
    // makes three levels but two puzzles in the summary.
    const CommandRun rows = Run("check-levels");
    EXPECT_EQ(rows.exitCode, 0) << rows.out;
    EXPECT_NE(rows.out.find("ok    Level1"), std::string::npos) << rows.out;
    EXPECT_NE(rows.out.find("3 level(s) checked: all pass; 2 distinct puzzle(s) over 2 scene(s)"), std::string::npos) << rows.out;

    const CommandRun json = Run("check-levels Level3 --json");
    // Stops here on a failing run, because its output need not be JSON and parsing it would throw.
    ASSERT_EQ(json.exitCode, 0) << json.out;
    const auto report = nlohmann::json::parse(json.out);
    const auto& level = report["levels"][0];
    EXPECT_EQ(level["name"], "Level3");
    EXPECT_EQ(level["theme"], "Prefabs/LevelPuzzle/Themes/Street");
    // The puzzle it is, as named by its theme.
    EXPECT_EQ(level["scene"], "street");
    EXPECT_EQ(level["missing"], "lamp post");
    EXPECT_EQ(level["prompt"], "The lamp needs a post");
    EXPECT_EQ(level["problems"], nlohmann::json::array());
    EXPECT_EQ(level["art"]["thingNodes"], nlohmann::json::array({"GroupPuzzleResult/Pole"}));
    EXPECT_EQ(report["distinctPuzzles"], 1);
    EXPECT_EQ(level["patterns"], nlohmann::json::array({"PatternVertical"}));
    // The street's hint runs from canvas y 1360 down to 560: window pixels of 540 x 960, y down.
    EXPECT_EQ(level["hints"][0], nlohmann::json::array({270.0, 280.0}));
    // The canvas is twice the window's size and counts y upwards, so y is flipped and halved:
    // (1920 - 1360) / 2 = 280 for the first point, (1920 - 560) / 2 = 680 for the fifth, and x is
    // 540 / 2 = 270 for both.
    EXPECT_EQ(level["hints"][4], nlohmann::json::array({270.0, 680.0}));
    ASSERT_EQ(level["target"].size(), 4u);
    ASSERT_EQ(level["checks"].size(), 3u);
    // The pole is a vertical stroke with next to no width, so its size is judged by its height.
    EXPECT_EQ(level["checks"][0]["judgement"]["size"]["measure"], "height");
    // The last of the three trial strokes has to be turned down for its position. That counts in
    // the level's favour: the run ends with 0 and the list of problems is empty.
    EXPECT_FALSE(level["checks"][2]["judgement"]["position"]["passed"]);
}

TEST_F(LevelToolsTest, CheckLevelsFailsOnLevelsThatDoNotLoadOrCannotBeSolved) {
    // The hint traces the pole but the target sits elsewhere: its own hint path is rejected.
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level5",
               R"({"base": "Prefabs/LevelPuzzle/Themes/Street", "overrides": {"Target": {"rect": {"position": [200, 1500], "size": [200, 200]}}}})");
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level6", R"({"base": "Prefabs/LevelPuzzle/Themes/Nowhere"})");
    // One run over two bad levels and a good one, with the good one last: a level that cannot even
    // be loaded must not stop the rest from being checked, and a single failure is enough for exit
    // code 1.
    const CommandRun run = Run("check-levels Level5 Level6 Level1");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("FAIL  Level5"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("FAIL hint path accepted"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("FAIL  Level6  Template Prefabs/LevelPuzzle/Levels/Level6.json: /base: no template"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ok    Level1"), std::string::npos) << run.out;
}

TEST_F(LevelToolsTest, CheckLevelsFailsOnRepeatedUnnamedAndMisnamedPuzzlesAndOnArtThatMissesTheTarget) {
    // Left open on purpose: each level below appends its overrides and then the two braces that
    // close them and the whole object.
    const std::string street = R"({"base": "Prefabs/LevelPuzzle/Themes/Street", "overrides": {)";
    // Level2 is the street's puzzle again: the later level in the order repeats it.
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level2", street + R"("Sky": {}}})");
    // A variant stands in for its level: the same puzzle is no repeat.
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level3_Night", street + R"("Sky": {}}})");
    // The empty texts take the place of those from the theme, so the level counts as unnamed
    // instead of falling back to the street's names. The capital letters make "Lamp Post" fail
    // where the theme's "lamp post" passes.
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level4",
               street + R"("": {"components": [{"type": "PuzzleObject", "Scene": "", "Missing": "Lamp Post", "Prompt": ""}]}}})");
    // Names its puzzle properly, and "pole" instead of "lamp post" makes it a new one, so what
    // fails here is the overlong prompt and the pole moved away from the target.
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level5",
               street + R"("": {"components": [{"type": "PuzzleObject", "Scene": "street", "Missing": "pole", "Prompt": "The lamp in the street has lost the tall iron post it stood on"}]},
                           "GroupPuzzleResult/Pole": {"rect": {"position": [900, 1500], "size": [30, 200]}}}})");
    // Level3 is named before Level2, yet Level3 is the one reported as the repeat: what counts is
    // the place in the level order, not the order of the arguments.
    const CommandRun run = Run("check-levels Level3 Level2 Level3_Night Level4 Level5");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    // The totals add up as follows. Level3 is the repeat, Level4 and Level5 have faulty names or
    // prompts, and Level5 is counted again for its art. The distinct puzzles are the street's lamp
    // post and its pole; Level4 names no scene and so adds neither a puzzle nor a scene.
    for (const char* expected : {
             "ok    Level2  [PatternVertical] theme Prefabs/LevelPuzzle/Themes/Street puzzle street / lamp post",
             "FAIL  Level3  [PatternVertical] theme Prefabs/LevelPuzzle/Themes/Street puzzle street / lamp post\n"
             "        FAIL the same puzzle (street without its lamp post) as Level2 earlier in the order",
             "ok    Level3_Night",
             "        FAIL the level does not name its puzzle's \"Scene\"",
             "        FAIL \"Missing\" \"Lamp Post\" is not a stable name",
             "        FAIL the level has no \"Prompt\"",
             "        FAIL the prompt \"The lamp in the street has lost the tall iron post it stood on\" does not fit on its one line",
             "        FAIL the solved picture adds nothing inside the target",
             "5 level(s) checked: FAILURES (1 repeat an earlier puzzle, 2 lack or misname their scene, missing thing or prompt, 1 have art "
             "that disagrees with the target); 2 distinct puzzle(s) over 1 scene(s)",
         }) {
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
    }
}

TEST_F(LevelToolsTest, JudgeReportsTheVerdictOfOneStroke) {
    // A circle around the middle of Level1's frame (canvas 540, 1150 is window 270, 385).
    std::string circle = "[";
    // 33 points in 32 steps: the last one falls back onto the first, so the circle is closed. Its
    // radius of 90 window pixels is 180 canvas units.
    for (int i = 0; i <= 32; ++i) {
        const double a = 6.2832 * i / 32;
        circle += (i ? "," : "") + std::string("[") + std::to_string(270 + 90 * std::cos(a)) + "," + std::to_string(385 + 90 * std::sin(a)) + "]";
    }
    const CommandRun accepted = Run("judge --level Level1 --stroke " + WriteFile("circle.json", circle + "]"));
    // The exit code carries the verdict: 0 for an accepted stroke, 1 for a rejected one, 2 when
    // there was nothing to judge. A rejected stroke still gets its full report as JSON.
    ASSERT_EQ(accepted.exitCode, 0) << accepted.out;
    const auto verdict = nlohmann::json::parse(accepted.out);
    EXPECT_TRUE(verdict["accepted"]);
    EXPECT_EQ(verdict["checks"]["pattern"], "PatternCircle");
    EXPECT_GT(verdict["checks"]["position"]["value"].get<double>(), 0.9);

    // The middle of the line is (270, 385), the same as the circle's, so its place is right and
    // its shape has to be what fails, in the score check.
    const CommandRun line = Run("judge --level Level1 --stroke " + WriteFile("line.json", "[[180, 385], [360, 385]]"));
    EXPECT_EQ(line.exitCode, 1) << line.out;
    EXPECT_FALSE(nlohmann::json::parse(line.out)["checks"]["score"]["passed"]);

    // Shorter than the drag threshold: a tap, which the level would take a drawing from.
    const CommandRun tap = Run("judge --level Level1 --stroke " + WriteFile("tap.json", "[[270, 385], [273, 387]]"));
    // The two points are 3 and 2 pixels apart, a way of about 3.6 pixels. The message must blame
    // the stroke and not the level, hence the second search for a text that must be absent.
    EXPECT_EQ(tap.exitCode, 2) << tap.out;
    EXPECT_NE(tap.out.find("a tap, not a drawing"), std::string::npos) << tap.out;
    EXPECT_EQ(tap.out.find("takes no drawing"), std::string::npos) << tap.out;

    // A coordinate that is no number and a level that does not exist are both errors of input, 2,
    // and must not look like a rejected stroke, 1. The second call has a well-formed stroke, so
    // the level alone can be the cause.
    EXPECT_EQ(Run("judge --level Level1 --stroke " + WriteFile("bad.json", "[[1, \"x\"]]")).exitCode, 2);
    EXPECT_EQ(Run("judge --level Level42 --stroke " + WriteFile("ok.json", "[[1, 2], [3, 4]]")).exitCode, 2);
}

TEST_F(LevelToolsTest, ScreenshotOfTheSolvedLevel) {
    const std::string png = (dir.Path() / "solved.png").string();
    const CommandRun run = Run("--level Level1 --solved --screenshot " + png + " --data-dir " + dir.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(std::filesystem::exists(png));
    // The picture's content is not compared; the size merely rules out an empty or broken file.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST_F(LevelToolsTest, SingleSceneModesPlayToTheirEndHeadless) {
    const std::string data = " --data-dir " + dir.Path().string();
    const std::string png = (dir.Path() / "end.png").string();
    // The fixtures hold Level1 and Level3 only: the levels without a file are passed over.
    CommandRun run = Run("--instant-play --autoplay --fast --screenshot " + png + data);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("Instant play: 2 puzzles solved, end card shown"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(png));

    // The picture of the run before is still there under the same name, so its existence would
    // prove nothing and the exit code is what is checked.
    run = Run("--test-level Level3 --solved --screenshot " + png + data);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // A well-formed name without a level file ends like an unsolved level, with 1. A name that
    // leads out of the levels folder is refused as a wrong argument, with 2.
    run = Run("--test-level Level77 --solved --screenshot " + png + data);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("its hint path was not accepted"), std::string::npos) << run.out;
    EXPECT_EQ(Run("--test-level ../Level1" + data).exitCode, 2);
}

// A folder of stroke logs as people's strokes come (y down): per subject, some circles (the
// fixture Level1's shape) and some squares, a wrong answer there that its one pattern takes.
std::string StrokeLogs(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Three subjects with six repetitions each make 18 circles and 18 squares, the totals that the
    // tests below expect.
    for (int subject = 1; subject <= 3; ++subject) {
        nlohmann::json strokes = nlohmann::json::array();
        for (int rep = 0; rep < 6; ++rep) {
            nlohmann::json circle = nlohmann::json::array(), square = nlohmann::json::array();
            // The dent in the circle grows from 0.02 * (0 + 1) = 2 % of the radius to 0.02 * (5 +
            // 3) = 16 %, so no subject draws quite like another.
            const double wobble = 0.02 * (rep + subject);
            for (int i = 0; i <= 40; ++i) {
                const double a = 6.2832 * i / 40;
                const double r = 100 * (1 + wobble * std::sin(3 * a));
                // The sine is subtracted because y runs downwards in these logs. The third number
                // of a point rises with each point here, while the squares leave it at 0.
                circle.push_back({200 + r * std::cos(a), 200 - r * std::sin(a), i * 10});
            }
            // Corners of a unit square, scaled to 200. The last point stops at 0.02 * 200 = 4
            // units from the start, so the outline is nearly but not fully closed.
            for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.02}}) {
                square.push_back({100 + 200 * x + rep, 100 + 200 * y, 0});
            }
            // Every inner pair starts with a string, which makes the JSON library build an object
            // from the braces and not a list of lists.
            strokes.push_back({{"gesture", "circle"}, {"points", circle}});
            strokes.push_back({{"gesture", "rectangle"}, {"points", square}});
        }
        std::ofstream(folder / ("s0" + std::to_string(subject) + ".json")) << nlohmann::json{{"subject", subject}, {"strokes", strokes}}.dump();
    }
    return folder.string();
}

TEST_F(LevelToolsTest, CheckLevelsFailsWhenWrongAnswersPassAndARivalMendsIt) {
    const std::string logs = StrokeLogs(dir.Path() / "strokes");
    // Level1 alone takes the squares for circles.
    const CommandRun loose = Run("check-levels Level1 --strokes " + logs);
    EXPECT_EQ(loose.exitCode, 1) << loose.out;
    // All 3 * 6 squares get through, which must fail the level itself and, below, the total over
    // all levels as well.
    EXPECT_NE(loose.out.find("FAIL other kinds accepted 18/18"), std::string::npos) << loose.out;
    EXPECT_NE(loose.out.find("FAIL people's strokes over all levels"), std::string::npos) << loose.out;

    // With the square as a rival both goals are met; --json gives both shares.
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level5",
               R"({"base": "Prefabs/LevelPuzzle/Levels/Level1",
                   "overrides": {"Recognizer": {"components": [{"type": "Recognizer", "patterns": ["PatternCircle"], "rivals": ["PatternSquare"]}]}}})");
    const CommandRun mended = Run("check-levels Level5 --json --strokes " + logs);
    // Level5 takes everything but its recogniser from Level1 and is tried with the same logs, so
    // the change from failing to passing is down to the added rival. It must shut out all 18
    // squares without costing one of the 18 circles.
    ASSERT_EQ(mended.exitCode, 0) << mended.out;
    const auto report = nlohmann::json::parse(mended.out);
    const auto& human = report["levels"][0]["humanStrokes"];
    EXPECT_EQ(human["kinds"], "circle");
    EXPECT_EQ(human["total"], 18);
    EXPECT_EQ(human["accepted"], 18);
    EXPECT_EQ(human["otherTotal"], 18);
    EXPECT_EQ(human["otherAccepted"], 0);
    EXPECT_EQ(report["humanStrokes"]["otherShare"], 0.0);
    EXPECT_TRUE(report["humanStrokes"]["passed"]);
}

TEST_F(LevelToolsTest, CalibrateWritesTheProposedThresholdIntoTheLevelFile) {
    const std::string logs = StrokeLogs(dir.Path() / "strokes");
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level5",
               R"({"base": "Prefabs/LevelPuzzle/Levels/Level1",
                   "overrides": {"Recognizer": {"components": [{"type": "Recognizer", "patterns": ["PatternCircle"], "rivals": ["PatternSquare"]}]}}})");
    const auto file = assets / "Prefabs/LevelPuzzle/Levels/Level5.json";
    const CommandRun proposed = Run("calibrate Level5 --json --strokes " + logs);
    ASSERT_EQ(proposed.exitCode, 0) << proposed.out;
    // Kept for the rest of the test: the writing run works from the same logs and must arrive at
    // the same number.
    const int percent = nlohmann::json::parse(proposed.out)["levels"][0]["proposed"];
    EXPECT_GE(percent, 70);
    EXPECT_LE(percent, 99);
    // A run without --write merely proposes. Level5 was written without an override for the root,
    // the empty name, so finding one here would mean that the file had been touched.
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(file))["overrides"].count(""), 0u) << "written without --write";

    const CommandRun written = Run("calibrate Level5 --write --strokes " + logs);
    ASSERT_EQ(written.exitCode, 0) << written.out;
    EXPECT_NE(written.out.find("wrote Level5"), std::string::npos) << written.out;
    const auto level = nlohmann::json::parse(std::ifstream(file));
    // The missing root override is created with the puzzle object in it. Only the first of the
    // three numbers is the new one; 65 and 30 are the values the level already had from its base,
    // and all three are written out because the list is replaced as a whole.
    EXPECT_EQ(level["overrides"][""]["components"][0],
              (nlohmann::json{{"type", "PuzzleObject"}, {"LevelDifficult", {percent, 65, 30}}}));
    // The edit must leave the neighbouring override as it was; a lost rival would let the squares
    // in again.
    EXPECT_EQ(level["overrides"]["Recognizer"]["components"][0]["rivals"], nlohmann::json::array({"PatternSquare"}));
    // The level plays with it, and a second run has nothing to write.
    GameController& controller = Load("Level5");
    // Loading the edited file through the game proves that it is still a valid level, and that a
    // percentage such as 84 arrives as 0.84.
    EXPECT_FLOAT_EQ(controller.ScoreDetector, static_cast<float>(percent) / 100.0f);
    const CommandRun again = Run("calibrate Level5 --write --strokes " + logs);
    // Calibrating again gives the same threshold, which is already in the file, so the command can
    // be repeated without changing anything.
    EXPECT_EQ(again.out.find("wrote Level5"), std::string::npos) << again.out;
}

TEST_F(LevelToolsTest, CalibrateEasesASizeTestThatRefusesTheOwnKind) {
    const std::string logs = StrokeLogs(dir.Path() / "strokes");
    // Circles filling 80 % of the target never reach 3 × the size threshold of 0.3.
    WriteAsset("Prefabs/LevelPuzzle/Levels/Level5",
               R"({"base": "Prefabs/LevelPuzzle/Levels/Level1",
                   "overrides": {"": {"components": [{"type": "PuzzleObject", "MultiScoreSize": 3}]}}})");
    const CommandRun run = Run("calibrate Level5 --write --json --strokes " + logs);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto report = nlohmann::json::parse(run.out)["levels"][0];
    // The report counts in percent: 30 is the threshold of 0.3, which the factor 3 raises to 0.9,
    // more than circles filling 0.8 can reach.
    EXPECT_EQ(report["sizeBefore"], 30);
    // For a size of 0.8 to pass, the threshold has to come down to about 0.8 / 3 = 0.27.
    EXPECT_LT(report["size"].get<int>(), 30);
    // With 18 circles this means all of them: 17 of 18 would be 0.944, below the 0.96 asked for.
    EXPECT_GE(report["shares"]["own"]["share"].get<double>(), 0.96);
    const auto level = nlohmann::json::parse(std::ifstream(assets / "Prefabs/LevelPuzzle/Levels/Level5.json"));
    // The third number of the list is the size threshold. The tool eases that one and leaves the
    // factor of 3, set by the level, alone.
    EXPECT_EQ(level["overrides"][""]["components"][0]["LevelDifficult"][2], report["size"]);
    EXPECT_EQ(level["overrides"][""]["components"][0]["MultiScoreSize"], 3);
}

TEST_F(LevelToolsTest, ScreenshotAfterAStrokeShowsTheVerdict) {
    const std::string png = (dir.Path() / "stroke.png").string();
    const std::string data = " --data-dir " + dir.Path().string();
    // A flat line through Level1's frame (window 270, 385): not a circle.
    CommandRun run = Run("--level Level1 --stroke " + WriteFile("line.json", "[[180, 385], [360, 385]]") + " --screenshot " + png + data);
    // A rejected stroke ends with 0 here, unlike with judge: this mode is asked for a picture, and
    // showing the rejection is a success.
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("Rejected"), std::string::npos) << run.out;
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    run = Run("--level Level1 --stroke " + WriteFile("bad.json", "[[1, \"x\"]]") + " --screenshot " + png + data);
    // Again the picture of the run before is still there, so a stroke file that cannot be read
    // shows in the exit code and not in a missing file.
    EXPECT_EQ(run.exitCode, 2) << run.out;
}

}  // namespace
