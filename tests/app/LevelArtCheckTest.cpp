// The art checks of check-levels on small levels: the street theme's pole (the solved thing) in its
// target, moved out of it, hint paths on and off it, and pictures cut off by their frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../puzzle/LevelFixture.h"
#include "app/LevelArtCheck.h"
#include "app/SvgOverhang.h"
#include "puzzle/PuzzleObject.h"

namespace {

// A drawing that fills its 100 x 100 box but for a disc reaching 20 units past its right side.
constexpr const char* CUT_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
                                R"(<rect x="0" y="0" width="60" height="100" fill="#c98a4b"/><circle cx="80" cy="50" r="40" fill="#7cc26a"/></svg>)";

class LevelArtCheckTest : public test::LevelFixture {
protected:
    // The base class goes first because the picture is written below its `assets` folder. The
    // sub-folder has to be created by hand, as opening a file for writing does not create one.
    void SetUp() override {
        test::LevelFixture::SetUp();
        std::filesystem::create_directories(assets / "Test");
        std::ofstream(assets / "Test/cut.svg") << CUT_SVG;
    }
    // `overrides` is the inside of the JSON object, without its outer braces. Each call rewrites
    // the same Level8 on top of the street theme and loads it anew, so one test can check several
    // variants in turn.
    app::LevelArtCheck::Result Check(const std::string& overrides) {
        WriteAsset("Prefabs/LevelPuzzle/Levels/Level8",
                   R"({"base": "Prefabs/LevelPuzzle/Themes/Street", "overrides": {)" + overrides + "}}");
        GameController& controller = Load("Level8");
        EXPECT_NE(controller.Puzzle(), nullptr);
        return app::LevelArtCheck::Check(*controller.Puzzle());
    }
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// One variation of the street. `problem` is searched for as a part of the reported line, and
// `name` becomes part of the test's name, so it may hold letters, digits and underscores but no
// spaces.
struct ArtCase {
    const char* name;
    std::string overrides;
    // Empty: the art agrees.
    std::string problem;
};

// GoogleTest finds this through the namespace of ArtCase; without it a failing case would be
// printed as raw bytes.
void PrintTo(const ArtCase& c, std::ostream* out) { *out << c.name; }

class ArtCaseTest : public LevelArtCheckTest, public ::testing::WithParamInterface<ArtCase> {};

// An empty override of one node, so the level is the theme itself. It has to be defined above the
// table: objects in one source file are initialised in order, and the table copies this string.
const std::string NO_OVERRIDE = R"("Sky": {})";

// The first four cases must pass, the others must each give the one problem named. In the hint
// case the middle point sits at x 620, 80 units beside the two others at 540, and is reported as
// way-point 2 because the count starts at 1. In the last case the disc reaches 80 + 40 = 120 in a
// box 100 wide, hence 20 %; the size of the frame on the canvas does not matter to that share.
const ArtCase ART_CASES[] = {
    {"TheStreetAsDrawn", NO_OVERRIDE, ""},
    {"MirroredAndZoomed", R"("": {"rect": {"scale": [-1.1, 1.1]}})", ""},
    {"AGlowOverTheWholeSceneIsNoPartOfTheThing",
     R"("GroupPuzzleResult": {"addChildren": [{"name": "Glow", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#fff3b0"}]}]})",
     ""},
    {"AReactionAwayFromTheTargetIsNoPartOfTheThing",
     R"("GroupPuzzleResult": {"addChildren": [{"name": "Sun", "rect": {"anchor": [0, 0], "position": [150, 1500], "size": [160, 160]}, "components": [{"type": "Image", "color": "#ffd25a"}]}]})",
     ""},
    {"ThePoleReachesFarBelowTheTarget", R"("GroupPuzzleResult/Pole": {"rect": {"position": [540, 760], "size": [30, 1200]}})",
     "the solved thing (GroupPuzzleResult/Pole) lies 71 % inside the target, at least 80 % needed"},
    {"NothingAddedAtTheTarget",
     R"("GroupPuzzleResult/Pole": {"rect": {"position": [100, 1500], "size": [30, 100]}})",
     "the solved picture adds nothing inside the target"},
    {"HintBesideThePole",
     R"("Hint": {"components": [{"type": "HintPoints", "points": [[540, 1300], [620, 960], [540, 620]]}]})",
     "hint way-point 2 lies 66 units off the solved thing (GroupPuzzleResult/Pole), at most 48 allowed"},
    {"APictureCutOffByItsFrame",
     R"("GroupPuzzleMain": {"addChildren": [{"name": "Bush", "rect": {"anchor": [0, 0], "position": [300, 600], "size": [200, 200]}, "components": [{"type": "Image", "sprite": "Test/cut"}]}]})",
     "picture GroupPuzzleMain/Bush (Test/cut) is cut off by its frame: its drawing runs 20 % past its right edge"},
};

TEST_P(ArtCaseTest, FindsWhereTheArtDisagreesWithThePuzzle) {
    const ArtCase& c = GetParam();
    const app::LevelArtCheck::Result result = Check(c.overrides);
    if (c.problem.empty()) {
        EXPECT_TRUE(result.problems.empty()) << Joined(result.problems);
        // The lamp is drawn in both states: the solution adds only the pole.
        EXPECT_EQ(result.thingNodes, std::vector<std::string>{"GroupPuzzleResult/Pole"});
        // Compared with the checker's own limit, so this line follows when the limit changes; the
        // message in the table spells out 80 % and would have to be edited.
        EXPECT_GE(result.insideShare, app::LevelArtCheck::INSIDE_NEEDED);
    } else {
        // Exactly one problem: a case must not set off a second check by the way. The assertion
        // stops the test here, since the next line reads the first entry.
        ASSERT_EQ(result.problems.size(), 1u) << Joined(result.problems);
        EXPECT_NE(result.problems[0].find(c.problem), std::string::npos) << result.problems[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ArtCaseTest, ::testing::ValuesIn(ART_CASES), [](const auto& info) { return std::string(info.param.name); });

// With its centre at 980 and 200 units wide, the bush ends at 980 + 100 = 1080, the canvas's right
// edge, so the missing 40 units of the disc would be off screen anyway. Turned by 180 degrees
// about the vertical axis, the cut side lies at 980 - 100 = 880, in full view, and must be
// reported.
TEST_F(LevelArtCheckTest, APictureMayBleedPastTheScreenEdgeButNotPastAFrameEdgeOnScreen) {
    // The same cut drawing with its right side at the canvas's right edge: what is cut is off screen.
    const auto atEdge = Check(R"("GroupPuzzleMain": {"addChildren": [{"name": "Bush", "rect": {"anchor": [0, 0], "position": [980, 600], "size": [200, 200]}, "components": [{"type": "Image", "sprite": "Test/cut"}]}]})");
    EXPECT_TRUE(atEdge.clipped.empty()) << Joined(atEdge.problems);
    // Mirrored, its cut side faces left, into the picture.
    const auto turned = Check(R"("GroupPuzzleMain": {"addChildren": [{"name": "Bush", "rect": {"anchor": [0, 0], "position": [980, 600], "size": [200, 200], "rotation": [0, 180, 0]}, "components": [{"type": "Image", "sprite": "Test/cut"}]}]})");
    ASSERT_EQ(turned.clipped.size(), 1u) << Joined(turned.problems);
}

// The expected sides are shares of the view box, in the order left, right, bottom, top; an empty
// pair of braces means no overhang at all.
struct OverhangCase {
    const char* name;
    std::string body;  // inside a 100 x 100 view box
    app::SvgOverhang::Sides expected;
};

// The expected shares follow from the coordinates. The rectangle from x -10 and y 50, 80 high,
// passes the left side by 10 and the bottom by 130 - 100 = 30, giving 0.1 and 0.3. Of the two
// strokes, 10 wide, the horizontal one ends flush at the sides, while the round caps of the
// vertical one stand out by half the width, 5, at top and bottom: 0.05 each.
TEST(SvgOverhangTest, MeasuresHowFarTheDrawingRunsPastEachSideOfItsViewBox) {
    const OverhangCase cases[] = {
        {"Inside", R"(<rect x="10" y="10" width="80" height="80" fill="#000"/>)", {}},
        {"PastTheRight", R"(<circle cx="80" cy="50" r="40" fill="#000"/>)", {0, 0.2f, 0, 0}},
        // Screen bottom is the drawing's largest y.
        {"PastTheBottomAndLeft", R"(<rect x="-10" y="50" width="50" height="80" fill="#000"/>)", {0.1f, 0, 0.3f, 0}},
        {"AStrokeHalfOutside", R"(<path d="M0 50 L100 50" stroke="#000" stroke-width="10"/><path d="M50 0 L50 100" stroke="#000" stroke-width="10" stroke-linecap="round"/>)", {0, 0, 0.05f, 0.05f}},
        {"FaintPixelsDoNotCount", R"(<circle cx="80" cy="50" r="40" fill="#000" fill-opacity="0.3"/>)", {}},
    };
    for (const OverhangCase& c : cases) {
        const auto sides = app::SvgOverhang::Measure(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)" + c.body + "</svg>");
        ASSERT_TRUE(sides) << c.name;
        // The tolerance is a little over one of the box's 100 units, and well below the smallest
        // expected overhang of 0.05, so an overhang that goes unnoticed still fails.
        EXPECT_NEAR(sides->left, c.expected.left, 0.012f) << c.name;
        EXPECT_NEAR(sides->right, c.expected.right, 0.012f) << c.name;
        EXPECT_NEAR(sides->bottom, c.expected.bottom, 0.012f) << c.name;
        EXPECT_NEAR(sides->top, c.expected.top, 0.012f) << c.name;
    }
    // A drawing with no namespace, size or view box gives no result, instead of four zeros that
    // would read as a drawing that fits.
    EXPECT_FALSE(app::SvgOverhang::Measure("<svg><rect/></svg>"));
    // A view box that does not start at the origin.
    const auto shifted = app::SvgOverhang::Measure(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="-50 -50 100 100"><circle cx="30" cy="0" r="40" fill="#000"/></svg>)");
    // The box runs from -50 to 50 and the disc from 30 - 40 = -10 to 30 + 40 = 70: 20 past the
    // right, nothing on the left. Measured against 0 to 100 instead, the right side would seem to
    // fit.
    ASSERT_TRUE(shifted);
    EXPECT_NEAR(shifted->right, 0.2f, 0.012f);
    EXPECT_NEAR(shifted->left, 0, 0.012f);
}

}  // namespace
