#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VertexHelper.h"
#include "recognition/GesturePatternDraw.h"
#include "recognition/UILineRenderer.h"

namespace {

using engine::Vector2;
using Join = UILineRenderer::JoinType;

constexpr float DEG = 3.14159265f / 180.0f;

std::vector<Vector2> Positions(const engine::VertexHelper& mesh) {
    std::vector<Vector2> positions;
    for (const engine::UIVertex& v : mesh.Vertices()) positions.push_back(v.position.XY());
    return positions;
}

std::vector<Vector2> Uvs(const engine::VertexHelper& mesh) {
    std::vector<Vector2> uvs;
    for (const engine::UIVertex& v : mesh.Vertices()) uvs.push_back(v.uv0);
    return uvs;
}

void ExpectPoints(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "vertex " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "vertex " << i;
    }
}

std::vector<Vector2> Concat(std::initializer_list<std::vector<Vector2>> parts) {
    std::vector<Vector2> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<Vector2> START_UVS{{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}};
const std::vector<Vector2> MIDDLE_UVS{{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}};
const std::vector<Vector2> END_UVS{{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}};
// A join quad takes the far corners of one quad and the near corners of the next.
const std::vector<Vector2> JOIN_UVS{{0.5f, 1}, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}};

float Area(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Shoelace formula over the quad's outline.
    const Vector2 p[4] = {a, b, c, d};
    float twice = 0;
    for (int i = 0; i < 4; ++i) twice += p[i].x * p[(i + 1) % 4].y - p[(i + 1) % 4].x * p[i].y;
    return std::fabs(twice) / 2;
}

// A line graphic on a 200 × 100 rectangle whose pivot is its lower-left corner, so that local
// units equal the points' own units unless a test moves the pivot.
struct LineRendererTest : ::testing::Test {
    LineRendererTest() {
        engine::Log::SetEchoToStderr(false);
        node = &ui.Box("line", {0, 0, 200, 100});
        line = &node->AddComponent<UILineRenderer>();
        ui.world.StepFrames(1);
    }
    const engine::VertexHelper& Build(std::vector<Vector2> points) {
        line->Points = std::move(points);
        line->SetVerticesDirty();
        return line->GetMesh();
    }
    test::UiTestScene ui;
    engine::Node* node = nullptr;
    UILineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, OneSegmentIsOneQuadAroundTheSegmentWithTheCentreColumnOfTheTexture) {
    line->LineThickness = 4;
    line->SetColor({1, 0, 0, 1});
    const auto& mesh = Build({{10, 20}, {110, 20}});
    ExpectPoints(Positions(mesh), {{10, 18}, {10, 22}, {110, 22}, {110, 18}});
    ExpectPoints(Uvs(mesh), MIDDLE_UVS);
    EXPECT_EQ(mesh.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    for (const auto& v : mesh.Vertices()) {
        EXPECT_EQ(v.color, (engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(v.position.z, 0.0f);
    }
}

TEST_F(LineRendererTest, CapsAddHalfThicknessQuadsJoinedByZeroAreaBevels) {
    line->LineCaps = true;
    const auto& mesh = Build({{10, 20}, {110, 20}});
    // join(cap, segment), start cap, join(segment, cap), segment, end cap
    const std::vector<Vector2> startCap{{9, 19}, {9, 21}, {10, 21}, {10, 19}};
    const std::vector<Vector2> segment{{10, 19}, {10, 21}, {110, 21}, {110, 19}};
    const std::vector<Vector2> endCap{{110, 19}, {110, 21}, {111, 21}, {111, 19}};
    const std::vector<Vector2> joinIn{{10, 21}, {10, 19}, {10, 19}, {10, 21}};
    const std::vector<Vector2> joinOut{{110, 21}, {110, 19}, {110, 19}, {110, 21}};
    ExpectPoints(Positions(mesh), Concat({joinIn, startCap, joinOut, segment, endCap}));
    ExpectPoints(Uvs(mesh), Concat({JOIN_UVS, START_UVS, JOIN_UVS, MIDDLE_UVS, END_UVS}));
    const auto p = Positions(mesh);
    EXPECT_FLOAT_EQ(Area(p[0], p[1], p[2], p[3]), 0.0f);
    EXPECT_FLOAT_EQ(Area(p[8], p[9], p[10], p[11]), 0.0f);
    EXPECT_EQ(mesh.currentIndexCount(), 5 * 6);
}

TEST_F(LineRendererTest, RightAngleIsMitredOrBevelled) {
    const std::vector<Vector2> corner{{0, 0}, {10, 0}, {10, 10}};
    line->LineJoins = Join::Miter;
    ExpectPoints(Positions(Build(corner)), {{0, -1}, {0, 1}, {9, 1}, {11, -1},  //
                                            {11, -1}, {9, 1}, {9, 10}, {11, 10}});

    // A bevel moves only the inner corner and fills the outer gap with a corner quad.
    line->LineJoins = Join::Bevel;
    const auto& mesh = Build(corner);
    ExpectPoints(Positions(mesh), {{9, 1}, {10, -1}, {11, 0}, {9, 1},  //
                                   {0, -1}, {0, 1}, {9, 1}, {10, -1},  //
                                   {11, 0}, {9, 1}, {9, 10}, {11, 10}});
    const auto p = Positions(mesh);
    EXPECT_FLOAT_EQ(Area(p[0], p[1], p[2], p[3]), 1.5f);
}

struct JoinCase {
    const char* name;
    Join joins;
    float interiorDegrees;
    bool leftTurn;
    bool joinQuad;
    // Which corners of the first segment end up away from where the segment alone puts them.
    bool innerMoved;
    bool outerMoved;
};

class LineJoinAngles : public LineRendererTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(LineJoinAngles, CornersMoveOnlyAboveTheMinimumAngle) {
    const JoinCase& c = GetParam();
    line->LineJoins = c.joins;
    const float a = c.interiorDegrees * DEG;
    const float turn = c.leftTurn ? 1.0f : -1.0f;
    const Vector2 p0{0, 50}, p1{100, 50};
    const Vector2 p2 = p1 + Vector2{-std::cos(a), turn * std::sin(a)} * 100.0f;
    const auto alone = line->CreateLineSegment(p0, p1, UILineRenderer::SegmentType::Middle);
    const auto p = Positions(Build({p0, p1, p2}));

    ASSERT_EQ(p.size(), c.joinQuad ? 12u : 8u);
    const std::size_t first = c.joinQuad ? 4 : 0;
    // On a left turn the inner corner is vertex 2 (the left side), on a right turn vertex 3.
    const std::size_t inner = c.leftTurn ? 2 : 3;
    const std::size_t outer = c.leftTurn ? 3 : 2;
    for (const float v : {p[first + inner].x, p[first + inner].y, p[first + outer].x, p[first + outer].y}) {
        EXPECT_TRUE(std::isfinite(v));
    }
    EXPECT_EQ(Vector2::Distance(p[first + inner], alone[inner].position.XY()) > 1e-3f, c.innerMoved);
    EXPECT_EQ(Vector2::Distance(p[first + outer], alone[outer].position.XY()) > 1e-3f, c.outerMoved);
}

INSTANTIATE_TEST_SUITE_P(
    Joins, LineJoinAngles,
    ::testing::Values(JoinCase{"BevelAt29DegreesKeepsCorners", Join::Bevel, 29, true, true, false, false},
                      JoinCase{"BevelAt31DegreesMovesInnerCorner", Join::Bevel, 31, true, true, true, false},
                      JoinCase{"BevelOnRightTurnMovesTheOtherSide", Join::Bevel, 60, false, true, true, false},
                      JoinCase{"MiterAt14DegreesFallsBackToPlainBevel", Join::Miter, 14, true, true, false, false},
                      JoinCase{"MiterAt20DegreesIsMitred", Join::Miter, 20, true, false, true, true},
                      JoinCase{"MiterAt90DegreesMovesBothCorners", Join::Miter, 90, false, false, true, true},
                      JoinCase{"HairpinUnderMiterGetsAPlainBevel", Join::Miter, 0, true, true, false, false},
                      JoinCase{"HairpinUnderBevelGetsAPlainBevel", Join::Bevel, 0, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineRendererTest, LineListDrawsSeparatePairsAndIgnoresAnOddLastPoint) {
    line->LineList = true;
    line->LineCaps = true;
    const auto& mesh = Build({{0, 0}, {10, 0}, {0, 20}, {10, 20}, {50, 50}});
    // Two segments, each with both caps, and no joins between any of them.
    ASSERT_EQ(mesh.currentVertCount(), 2 * 3 * 4);
    ExpectPoints(Uvs(mesh), Concat({START_UVS, MIDDLE_UVS, END_UVS, START_UVS, MIDDLE_UVS, END_UVS}));
    const auto p = Positions(mesh);
    ExpectPoints({p.begin() + 16, p.begin() + 20}, {{0, 19}, {0, 21}, {10, 21}, {10, 19}});
}

TEST_F(LineRendererTest, RelativePointsAreFractionsOfTheRectangleLessMargins) {
    node->Transform().pivot = {0.5f, 0.5f};
    line->relativeSize = true;
    ExpectPoints(Positions(Build({{0.5f, 0.5f}, {1, 0.5f}})), {{0, -1}, {0, 1}, {100, 1}, {100, -1}});
    ExpectPoints(Positions(Build({{0, 1}, {1, 1}})), {{-100, 49}, {-100, 51}, {100, 51}, {100, 49}});

    line->UseMargins = true;
    line->Margin = {20, 10};
    ExpectPoints(Positions(Build({{0, 0}, {1, 0}})), {{-90, -46}, {-90, -44}, {90, -44}, {90, -46}});
}

TEST_F(LineRendererTest, RepeatedPointsGiveNoNaN) {
    // A resting finger repeats its position, and the lift-off point usually repeats the last one.
    for (const Join joins : {Join::Bevel, Join::Miter}) {
        line->LineJoins = joins;
        line->LineCaps = true;
        for (const auto& v : Build({{5, 5}, {5, 5}, {30, 5}, {30, 5}}).Vertices()) {
            EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        }
    }
    EXPECT_EQ(Build({{5, 5}}).currentVertCount(), 0);
    EXPECT_EQ(Build({}).currentVertCount(), 0);
}

TEST_F(LineRendererTest, CapOfAMiddleSegmentIsAnErrorAndGivesNothing) {
    engine::Log::ClearRecent();
    EXPECT_TRUE(line->CreateLineCap({0, 0}, {1, 0}, UILineRenderer::SegmentType::Middle).empty());
    EXPECT_TRUE(engine::Log::RecentContains(
        "Bad SegmentType passed in to CreateLineCap. Must be SegmentType.Start or SegmentType.End"));
}

TEST_F(LineRendererTest, RebuildsRunThePopulateCallbacksAndFollowTextureChanges) {
    int calls = 0;
    const int id = line->AddOnPopulateCallback([&] { ++calls; });
    line->Points = {{0, 0}, {10, 0}};
    line->GetMesh();
    line->GetMesh();
    EXPECT_EQ(calls, 1);

    EXPECT_NE(line->mainTexture(), nullptr);  // the plain white stand-in
    auto texture = engine::Texture::Create(4, 4);
    line->SetTexture(texture);
    line->GetMesh();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(line->mainTexture(), texture);
    line->SetTexture(texture);
    line->SetUvRect({0, 0, 1, 1});
    line->GetMesh();
    EXPECT_EQ(calls, 2);

    line->RemoveOnPopulateCallback(id);
    line->SetVerticesDirty();
    line->GetMesh();
    EXPECT_EQ(calls, 2);
}

std::shared_ptr<GesturePattern> SquarePattern() {
    auto pattern = std::make_shared<GesturePattern>();
    auto square = std::make_shared<GestureLine>();
    square->points = {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.8f, 0.8f}, {0.2f, 0.8f}};
    square->closedLine = true;
    auto tick = std::make_shared<GestureLine>();
    tick->points = {{0.1f, 0.5f}, {0.5f, 0.1f}};
    pattern->gesture.lines = {square, tick};
    return pattern;
}

TEST_F(LineRendererTest, PatternPreviewDrawsEveryLineAsPairsWithACrossAtEachEnd) {
    auto& preview = ui.Box("preview", {0, 0, 200, 100}).AddComponent<GesturePatternDraw>();
    preview.endingSize = -3;
    preview.OnValidate();
    EXPECT_TRUE(preview.relativeSize);
    EXPECT_TRUE(preview.LineList);
    EXPECT_EQ(preview.endingSize, 0.0f);

    preview.Points = {{1, 1}};
    preview.DrawPattern();
    EXPECT_EQ(preview.Points, (std::vector<Vector2>{{1, 1}}));  // nothing to preview yet

    preview.pattern = SquarePattern();
    preview.DrawPattern();
    const std::vector<Vector2> closedSquare{{0.2f, 0.2f}, {0.8f, 0.2f}, {0.8f, 0.2f}, {0.8f, 0.8f},
                                            {0.8f, 0.8f}, {0.2f, 0.8f}, {0.2f, 0.8f}, {0.2f, 0.2f}};
    EXPECT_EQ(preview.Points, Concat({closedSquare, {{0.1f, 0.5f}, {0.5f, 0.1f}}}));

    // The cross is square in local units and centred on each line's last point.
    preview.endingSize = 5;
    preview.LineThickness = 0;
    preview.SetVerticesDirty();
    const auto p = Positions(preview.GetMesh());
    ASSERT_EQ(p.size(), (4 + 2 + 1 + 2) * 4u);
    const auto crossAt = [&](std::size_t quad, Vector2 centre) {
        ExpectPoints({p[quad * 4], p[quad * 4 + 2], p[quad * 4 + 4], p[quad * 4 + 6]},
                     {centre + Vector2{-5, -5}, centre + Vector2{5, 5}, centre + Vector2{-5, 5}, centre + Vector2{5, -5}});
    };
    crossAt(4, {0.2f * 200, 0.8f * 100});
    crossAt(7, {0.5f * 200, 0.1f * 100});
}

}  // namespace
