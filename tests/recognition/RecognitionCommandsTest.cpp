// The recognize and eval-patterns tools, run as the real binary on real files.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../BinaryRun.h"
#include "TestDirs.h"

namespace {

using test::CommandRun;
using test::RunBinary;

// Patterns given by path come from the source tree, so the tests do not depend on the folder the
// binary is started in.
const std::string PATTERNS = std::string(SKETCHFILL_SOURCE_DIR) + "/assets/patterns/";

// Each test owns a fresh temporary folder, writes its input there and hands the paths to the
// binary on a command line. Nothing is shared with the tool in memory, so exit code and printed
// output are all a test can check.
class RecognitionCommands : public ::testing::Test {
protected:
    // Creates the parent folders first, so a name like "strokes/s01.json" works. The unnamed
    // stream closes at the end of its statement, which puts the text on disk before the binary is
    // run on the returned path.
    std::string Write(const std::string& name, const std::string& text) {
        const auto file = _dir.Path() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file.string();
    }
    test::TempDir _dir;
};

// A caret drawn in screen pixels, y growing downwards.
const char* CARET_Y_DOWN = R"({"lines": [{"points": [[100, 300], [150, 200], [200, 100], [250, 200], [300, 300]]}]})";

// The stroke's tip has the smallest y (100 against 300 at the ends), so it points up only once y
// is flipped. One file therefore serves both answers: a caret with --y-down, a V without it.
TEST_F(RecognitionCommands, RecognizePrintsTheBestPatternAsJson) {
    const std::string stroke = Write("caret.json", CARET_Y_DOWN);
    const CommandRun r = RunBinary("recognize --y-down --stroke " + stroke + " --pattern " + PATTERNS +
                            "PatternV.json --pattern " + PATTERNS + "PatternCaret.json --all");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // Parsing starts at the first brace, so other output ahead of the JSON does no harm. With no
    // brace at all, substr throws and the test fails.
    const auto json = nlohmann::json::parse(r.out.substr(r.out.find('{')));
    EXPECT_EQ(json["pattern"], "PatternCaret");
    EXPECT_GT(json["score"].get<float>(), 0.9f);
    for (const char* key : {"positionDistance", "curvatureDistance", "angleDistance", "recognitionTime"}) {
        EXPECT_TRUE(json[key].is_number()) << key;
    }
    // The "all" list keeps the order of the --pattern arguments instead of ranking by score:
    // PatternV was named first and stands first, although it lost.
    ASSERT_EQ(json["all"].size(), 2u);
    EXPECT_EQ(json["all"][0]["pattern"], "PatternV");
    EXPECT_LT(json["all"][0]["score"].get<float>(), json["score"].get<float>());
    // Without the flip the same points are a V.
    const CommandRun flipped = RunBinary("recognize --stroke " + stroke + " --pattern PatternV --pattern PatternCaret");
    ASSERT_EQ(flipped.exitCode, 0) << flipped.out;
    EXPECT_EQ(nlohmann::json::parse(flipped.out.substr(flipped.out.find('{')))["pattern"], "PatternV");
}

// Finding no match is an answer, not an error: the exit code stays 0, and the caller must look for
// a null pattern. The drawing has two lines crossing in an X, set against a circle.
TEST_F(RecognitionCommands, RecognizeWithNoMatchPrintsNull) {
    const std::string stroke = Write("two.json", R"({"lines": [{"points": [[0, 0], [1, 1]]}, {"points": [[0, 1], [1, 0]]}]})");
    const CommandRun r = RunBinary("recognize --no-scale --stroke " + stroke + " --pattern PatternCircle");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto json = nlohmann::json::parse(r.out.substr(r.out.find('{')));
    EXPECT_TRUE(json["pattern"].is_null());
    EXPECT_EQ(json["score"], 0.0);
}

TEST_F(RecognitionCommands, UnreadableInputExitsWithTwoAndSaysWhy) {
    const std::string good = Write("good.json", CARET_Y_DOWN);
    // This file serves twice below, as a stroke and as a pattern, because the two loaders report
    // bad JSON in different words.
    const std::string broken = Write("broken.json", "{\"lines\": [");
    const std::string emptyLine = Write("empty.json", R"({"lines": [{"points": []}]})");
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Each row pairs one bad argument with otherwise usable ones, so the expected message can only
    // come from that argument.
    const Case cases[] = {
        {"recognize --stroke " + _dir.Path().string() + "/none.json --pattern PatternV", "cannot read stroke file"},
        {"recognize --stroke " + broken + " --pattern PatternV", "not valid JSON"},
        {"recognize --stroke " + emptyLine + " --pattern PatternV", "empty line"},
        {"recognize --stroke " + good + " --pattern " + broken, "rejected: malformed JSON"},
        {"recognize --stroke " + good + " --pattern PatternNoSuch", "cannot load pattern"},
        {"eval-patterns --strokes " + _dir.Path().string() + "/nowhere --map circle=PatternCircle", "not a readable folder"},
        {"eval-patterns --strokes " + _dir.Path().string() + " --map circle", "is not gesture=Pattern"},
    };
    for (const Case& c : cases) {
        const CommandRun r = RunBinary(c.arguments);
        // The failing command line is printed with the output, since all rows share these two
        // checks.
        EXPECT_EQ(r.exitCode, 2) << c.arguments << "\n" << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.arguments << "\n" << r.out;
    }
}

TEST_F(RecognitionCommands, EvalPatternsCountsOwnAndOtherKinds) {
    // Two subjects' logs in the shared format: y down, [x, y, t] points.
    Write("strokes/s01.json", R"({"subject": 1, "strokes": [
        {"gesture": "caret", "speed": "fast", "rep": 1, "points": [[0, 100, 0], [50, 0, 10], [100, 100, 20]]},
        {"gesture": "v", "speed": "fast", "rep": 1, "points": [[0, 0, 0], [50, 100, 10], [100, 0, 20]]}]})");
    Write("strokes/s02.json", R"({"subject": 2, "strokes": [
        {"gesture": "caret", "speed": "slow", "rep": 1, "points": [[0, 90, 0], [45, 5, 10], [100, 100, 20]]}]})");
    // The map mixes both ways of naming a pattern: a bare name for caret and a file path for v.
    const CommandRun r = RunBinary("eval-patterns --json --threshold 0.9 --strokes " + (_dir.Path() / "strokes").string() +
                            " --map caret=PatternCaret,v=" + PATTERNS + "PatternV.json");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto json = nlohmann::json::parse(r.out.substr(r.out.find('{')));
    // Strokes are summed over the files in the folder: two from s01 and one from s02.
    EXPECT_EQ(json["strokes"], 3);
    ASSERT_EQ(json["patterns"].size(), 2u);
    const auto& caret = json["patterns"][0];
    EXPECT_EQ(caret["pattern"], "PatternCaret");
    // Only strokes of the mapped gesture count as a pattern's own, here one caret from each
    // subject. "accepted" is a fraction, so 2 of 2 reads 1.0, and "others" holds the same fraction
    // per foreign gesture.
    EXPECT_EQ(caret["count"], 2);
    EXPECT_EQ(caret["accepted"], 1.0);
    EXPECT_EQ(caret["others"]["v"], 0.0);
    // Entries follow the order of --map, so index 1 is the v pattern.
    EXPECT_EQ(json["patterns"][1]["others"]["caret"], 0.0);
    // The same folder without --json or a threshold gives the readable report, where the fraction
    // is printed as a percentage with its counts.
    const CommandRun text = RunBinary("eval-patterns --strokes " + (_dir.Path() / "strokes").string() + " --map caret=PatternCaret");
    EXPECT_NE(text.out.find("caret = PatternCaret: accepts 100.0% (2/2) of its own kind"), std::string::npos) << text.out;
}

}  // namespace
