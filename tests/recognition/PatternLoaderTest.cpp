/*
 * Loads pattern files written to a temporary directory as well as those shipped with the program,
 * and checks the resulting pattern or the reason logged for refusing it. A refusal shows up as a
 * null pointer plus a log entry, so the tests read the recent log as part of the result. The log
 * and the asset root are global state, which the fixture prepares before a test and puts back
 * after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "recognition/PatternLoader.h"

namespace {

const std::filesystem::path SHIPPED = std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets" / "patterns";

class PatternLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        // Entries left by an earlier test could otherwise satisfy a search for a rejection reason.
        engine::Log::ClearRecent();
    }
    void TearDown() override {
        // A test may point the asset root at its own temporary directory; later tests must not
        // inherit that.
        engine::Paths::Reset();
        engine::Log::SetEchoToStderr(true);
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto file = _dir.Path() / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a loader opens the file. A subdirectory in the name has to exist already.
        std::ofstream(file) << text;
        return file;
    }

    test::TempDir _dir;
};

// The name comes from the file name without its extension, while the id comes from the JSON. The
// second line leaves out closedLine, which then counts as false.
TEST_F(PatternLoaderTest, ReadsEveryField) {
    const auto file = Write("PatternHook.json", R"({"id": "hook", "points": [[0, 1], [0, 0]],
        "gesture": {"lines": [{"points": [[0, 1], [0, 0], [0.5, 0.2]], "closedLine": true}, {"points": [[1, 1]]}]},
        "useLinesOrder": true, "useLinesDirections": true})");
    const auto pattern = PatternLoader::LoadFile(file);
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->name, "PatternHook");
    EXPECT_EQ(pattern->id, "hook");
    EXPECT_EQ(pattern->points.size(), 2u);
    ASSERT_EQ(pattern->gesture.lines.size(), 2u);
    EXPECT_TRUE(pattern->gesture.lines[0]->closedLine);
    EXPECT_FALSE(pattern->gesture.lines[1]->closedLine);
    EXPECT_EQ(pattern->gesture.lines[0]->points[2], (Vector2{0.5f, 0.2f}));
    EXPECT_TRUE(pattern->useLinesOrder);
    EXPECT_TRUE(pattern->useLinesDirections);
}

TEST_F(PatternLoaderTest, RefusesBrokenFilesWithFileAndReasonInTheLog) {
    // A null reason marks the one file that must load. It is the smallest valid pattern and shows
    // that the others fail for their own defect and not for leaving out optional fields such as
    // id.
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text breaks one rule. 1e300 is a valid JSON number but exceeds the range of a float,
    // about 3.4e38, so it must be caught as not finite. closedLine has to be a real boolean; 1 is
    // not converted.
    const Case cases[] = {
        {R"({"gesture": {"lines": [{"points": [[0, 0]]}]}})", nullptr},
        {R"({"gesture": {"lines": [)", "malformed JSON"},
        {R"({"gesture": {"lines": []}})", "has no lines"},
        {R"({"id": "x"})", "no \"gesture\""},
        {R"({"gesture": {"lines": [{"points": []}]}})", "empty line"},
        {R"({"gesture": {"lines": [{"points": [[0, "a"]]}]}})", "is not a point"},
        {R"({"gesture": {"lines": [{"points": [[1e300, 0]]}]}})", "is not a finite point"},
        {R"({"gesture": {"lines": [{"points": [[0, 0]], "closedLine": 1}]}})", "closedLine is not true or false"},
        {R"([1, 2])", "not a JSON object"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own file name, so a rejection line containing this path can only come
        // from this case.
        const auto file = Write("P" + std::to_string(n++) + ".json", c.text);
        const auto pattern = PatternLoader::LoadFile(file);
        if (!c.reason) {
            EXPECT_TRUE(pattern) << c.text;
            continue;
        }
        EXPECT_FALSE(pattern) << c.text;
        EXPECT_TRUE(engine::Log::RecentContains(file.string() + " rejected: ")) << c.text;
        EXPECT_TRUE(engine::Log::RecentContains(c.reason)) << c.text;
    }
    // A file that cannot be opened is logged in another form, with the path after the word
    // "rejected" and the system's error text at the end.
    EXPECT_FALSE(PatternLoader::LoadFile(_dir.Path() / "missing.json"));
    EXPECT_TRUE(engine::Log::RecentContains("Pattern rejected: " + (_dir.Path() / "missing.json").string() +
                                            ": No such file or directory"));
}

TEST_F(PatternLoaderTest, LoadsByAssetNameInsideTheAssetRootOnly) {
    std::filesystem::create_directories(_dir.Path() / "patterns");
    Write("patterns/PatternDot.json", R"({"gesture": {"lines": [{"points": [[0, 0]]}]}})");
    engine::Paths::SetAssetRoot(_dir.Path());
    // Load takes a bare name and finds patterns/PatternDot.json below the asset root, so the
    // directory and the extension are not the caller's concern.
    const auto pattern = PatternLoader::Load("PatternDot");
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->name, "PatternDot");
    EXPECT_FALSE(PatternLoader::Load("../PatternDot"));
    EXPECT_FALSE(PatternLoader::Load("PatternNone"));
}

// The named patterns must exist, and beyond that every entry in the directory has to load, so a
// stray file of another kind would fail this test too. New patterns can be added freely, because
// 17, the number of names listed, is only a minimum.
TEST_F(PatternLoaderTest, ShippedLibraryLoadsAndIsDrawnYUp) {
    for (const char* name : {"PatternCircle", "PatternSquare", "PatternRectangle", "PatternTriangle", "PatternHeart",
                             "PatternStar", "PatternCheck", "PatternCaret", "PatternV", "PatternZigzag", "PatternArc",
                             "PatternWave", "PatternU", "PatternSpiral", "PatternVertical", "PatternHorizontal",
                             "PatternI"}) {
        EXPECT_TRUE(PatternLoader::LoadFile(SHIPPED / (std::string(name) + ".json"))) << name;
    }
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SHIPPED)) {
        EXPECT_TRUE(PatternLoader::LoadFile(entry.path())) << entry.path();
        ++files;
    }
    EXPECT_GE(files, 17u);
    // y grows upwards: a caret's apex is its highest point, an arc bulges up, a check ends high.
    const auto caret = PatternLoader::LoadFile(SHIPPED / "PatternCaret.json")->gesture.LastLine().points;
    EXPECT_GT(caret[1].y, caret[0].y);
    // auto makes a copy of the points, which keeps them valid once the temporary pattern pointer
    // is gone at the end of the statement.
    const auto arc = PatternLoader::LoadFile(SHIPPED / "PatternArc.json")->gesture.LastLine().points;
    // The middle point stands for the top of the bulge and is compared with where the stroke
    // begins.
    EXPECT_GT(arc[arc.size() / 2].y, arc.front().y);
    const auto check = PatternLoader::LoadFile(SHIPPED / "PatternCheck.json")->gesture.LastLine().points;
    EXPECT_GT(check.back().y, check.front().y);
    const auto heart = PatternLoader::LoadFile(SHIPPED / "PatternHeart.json")->gesture.LastLine().points;
    // The heart's point is at the bottom: the lowest point sits mid-width.
    const auto lowest = std::min_element(heart.begin(), heart.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
    // Shipped coordinates are taken to run from 0 to 1 across, so the middle is 0.5; a heart
    // stored upside down would have its lowest point on one of the side lobes.
    EXPECT_NEAR(lowest->x, 0.5f, 0.05f);
}

}  // namespace
