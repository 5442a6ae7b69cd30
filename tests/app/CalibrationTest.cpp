// Choosing a level's threshold from people's strokes and writing it into the level file in place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/LevelThresholdFile.h"
#include "app/ThresholdCalibrator.h"

namespace {

using app::LevelThresholdFile;
using app::ThresholdCalibrator;
using Sample = ThresholdCalibrator::Sample;

// `count` samples of one subject and side accepted from scores spread evenly over low … high.
void Add(std::vector<Sample>& samples, const std::string& subject, bool own, int count, float low, float high) {
    for (int i = 0; i < count; ++i) {
        samples.push_back({subject, own, count == 1 ? low : low + (high - low) * static_cast<float>(i) / static_cast<float>(count - 1)});
    }
}

TEST(ThresholdCalibratorTest, ThresholdSitsInTheGapOrKeepsTheOwnStrokes) {
    struct Case {
        const char* what;
        float ownLow, ownHigh, otherLow, otherHigh;
        int otherCount;
        std::optional<int> ceiling;
        int percent;
        ThresholdCalibrator::Basis basis;
    } cases[] = {
        // Own 0.90 … 0.98 (all kept up to 0.90), others 0.40 … 0.80 (3 % pass at 0.79): the
        // middle, rounded towards the own strokes.
        {"a clear gap", 0.90f, 0.98f, 0.40f, 0.80f, 100, std::nullopt, 84, ThresholdCalibrator::Basis::Gap},
        // Others reach into the own strokes: keep 96 % of the own ones.
        {"overlap", 0.80f, 0.98f, 0.70f, 0.95f, 100, std::nullopt, 80, ThresholdCalibrator::Basis::Overlap},
        // No own strokes: the loosest threshold from 70 up that lets at most 4 % through.
        {"others only", 0, 0, 0.50f, 0.85f, 100, std::nullopt, 84, ThresholdCalibrator::Basis::OthersOnly},
        {"others far below", 0, 0, 0.20f, 0.50f, 100, std::nullopt, 70, ThresholdCalibrator::Basis::OthersOnly},
        // A gap high up, and a hint path that only scores 0.82.
        {"the hint path caps it", 0.90f, 0.98f, 0.40f, 0.80f, 100, 80, 80, ThresholdCalibrator::Basis::Ceiling},
    };
    for (const Case& c : cases) {
        std::vector<Sample> samples;
        if (c.ownHigh > 0) Add(samples, "s1", true, 101, c.ownLow, c.ownHigh);
        Add(samples, "s1", false, c.otherCount, c.otherLow, c.otherHigh);
        const auto proposal = ThresholdCalibrator::Propose(samples, c.ceiling);
        EXPECT_EQ(proposal.percent, c.percent) << c.what;
        EXPECT_EQ(proposal.basis, c.basis) << c.what;
        EXPECT_EQ(proposal.shares.ownTotal + proposal.shares.otherTotal, static_cast<int>(samples.size())) << c.what;
    }
}

TEST(ThresholdCalibratorTest, OwnStrokesThePlaceOrSizeTestsRejectDoNotPullTheThresholdDown) {
    std::vector<Sample> samples;
    Add(samples, "s1", true, 80, 0.90f, 0.98f);
    Add(samples, "s1", true, 20, -1, -1);  // too small for this level, at any threshold
    Add(samples, "s1", false, 100, 0.40f, 0.80f);
    const auto proposal = ThresholdCalibrator::Propose(samples);
    EXPECT_EQ(proposal.basis, ThresholdCalibrator::Basis::Gap);
    EXPECT_EQ(proposal.percent, 84);
    EXPECT_EQ(proposal.shares.ownAccepted, 80);
}

TEST(ThresholdCalibratorTest, CrossValidationChoosesWithoutTheSubjectItTests) {
    // Two careful subjects and one whose circles are sloppy: chosen on the careful ones alone, the
    // threshold loses some of the sloppy subject's strokes, which the held-out share shows.
    std::vector<Sample> samples;
    for (const char* subject : {"a", "b"}) {
        Add(samples, subject, true, 50, 0.92f, 0.98f);
        Add(samples, subject, false, 50, 0.40f, 0.75f);
    }
    Add(samples, "c", true, 50, 0.80f, 0.98f);
    Add(samples, "c", false, 50, 0.40f, 0.75f);
    const auto held = ThresholdCalibrator::CrossValidated(samples);
    EXPECT_EQ(held.ownTotal, 150);
    EXPECT_EQ(held.otherTotal, 150);
    EXPECT_LT(held.ownAccepted, 150);
    EXPECT_GT(held.ownAccepted, 100);
    EXPECT_EQ(held.otherAccepted, 0);
}

TEST(LevelThresholdFileTest, WritesOnlyTheThresholdsWhereTheyBelong) {
    struct Case {
        const char* what;
        const char* before;
        const char* after;
    } cases[] = {
        {"own tree, none yet",
         R"({"format": 1, "root": {"name": "L", "components": [{"type": "PuzzleObject", "MultiScoreSize": 2}]}})",
         R"({"format": 1, "root": {"name": "L", "components": [{"type": "PuzzleObject", "LevelDifficult": [81, 65, 30], "MultiScoreSize": 2}]}})"},
        {"own tree, replaced",
         "{\n  \"root\": {\"name\": \"L\", \"components\": [{\"type\": \"PuzzleObject\", \"LevelDifficult\": [70, 60, 25]}]}\n}\n",
         "{\n  \"root\": {\"name\": \"L\", \"components\": [{\"type\": \"PuzzleObject\", \"LevelDifficult\": [81, 65, 30]}]}\n}\n"},
        {"on a base, root override with the puzzle object",
         R"({"base": "B", "overrides": {"": {"components": [{"type": "PuzzleObject", "MultiScoreSize": 1.2}], "rect": {"scale": [1.1, 1.1]}}}})",
         R"({"base": "B", "overrides": {"": {"components": [{"type": "PuzzleObject", "LevelDifficult": [81, 65, 30], "MultiScoreSize": 1.2}], "rect": {"scale": [1.1, 1.1]}}}})"},
        {"on a base, root override without components",
         R"({"base": "B", "overrides": {"": {"rect": {"scale": [-1.1, 1.1]}}, "Background": {"components": [{"type": "Image"}]}}})",
         R"({"base": "B", "overrides": {"": {"components": [{"type": "PuzzleObject", "LevelDifficult": [81, 65, 30]}], "rect": {"scale": [-1.1, 1.1]}}, "Background": {"components": [{"type": "Image"}]}}})"},
        {"on a base, root override with other components",
         R"({"base": "B", "overrides": {"": {"components": [{"type": "Image"}]}}})",
         R"({"base": "B", "overrides": {"": {"components": [{"type": "PuzzleObject", "LevelDifficult": [81, 65, 30]}, {"type": "Image"}]}}})"},
        {"on a base, no root override",
         R"({"base": "B", "overrides": {"Target": {"rect": {"size": [10, 10]}}}})",
         R"({"base": "B", "overrides": {"": {"components": [{"type": "PuzzleObject", "LevelDifficult": [81, 65, 30]}]}, "Target": {"rect": {"size": [10, 10]}}}})"},
        {"on a base, no overrides",
         "{\"base\": \"B\"}",
         "{\"base\": \"B\",\n  \"overrides\": {\"\": {\"components\": [{\"type\": \"PuzzleObject\", \"LevelDifficult\": [81, 65, 30]}]}}}"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto edited = LevelThresholdFile::Edited(c.before, {81, 65, 30}, error);
        ASSERT_TRUE(edited) << c.what << ": " << error;
        EXPECT_EQ(*edited, c.after) << c.what;
    }
}

TEST(LevelThresholdFileTest, RefusesWhatItCannotEditInPlace) {
    for (const char* text : {
             "not json",
             R"({"format": 1})",
             R"({"root": {"name": "L", "components": [{"type": "Image"}]}})",
             // A second puzzle object's text: the edit would be ambiguous.
             R"({"root": {"name": "L", "components": [{"type": "PuzzleObject"}], "children": [{"name": "C", "components": [{"type": "PuzzleObject"}]}]}})",
         }) {
        std::string error;
        EXPECT_FALSE(LevelThresholdFile::Edited(text, {81, 65, 30}, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
