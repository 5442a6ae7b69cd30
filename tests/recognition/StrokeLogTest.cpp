// Who drew a recorded stroke: the calibration's cross-validation holds out one subject at a time.
#include <gtest/gtest.h>

#include <fstream>

#include "../TestDirs.h"
#include "recognition/StrokeLog.h"

namespace {

TEST(StrokeLogTest, EveryStrokeKnowsItsSubject) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        const char* subject;
    } cases[] = {
        {"a number", "s02.json", R"({"subject": 2, "strokes": [{"gesture": "v", "points": [[0, 0, 0], [1, 1, 5]]}]})", "2"},
        {"a name", "x.json", R"({"subject": "anna", "strokes": [{"gesture": "v", "points": [[0, 0, 0], [1, 1, 5]]}]})", "anna"},
        {"none: the file's name", "s07.json", R"({"strokes": [{"gesture": "v", "points": [[0, 0, 0], [1, 1, 5]]}]})", "s07"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto file = dir.Path() / c.file;
        std::ofstream(file) << c.text;
        std::string error;
        const auto strokes = StrokeLog::LoadFile(file, error);
        ASSERT_TRUE(strokes) << c.what << ": " << error;
        ASSERT_EQ(strokes->size(), 1u) << c.what;
        EXPECT_EQ((*strokes)[0].subject, c.subject) << c.what;
        // y grows downwards in the logs and upwards in the game.
        EXPECT_EQ((*strokes)[0].points[1].y, -1.0f) << c.what;
    }
}

}  // namespace
