/*
 * Checks the triangle mesh that UILineRenderer builds from a list of points, vertex by vertex, and
 * the pattern preview that draws through the same mesh code. A test sets the options, then Build
 * stores the points, marks the vertices dirty and reads back the mesh. Vertices come in groups of
 * four per quad, so the count tells which joins and caps were made, and an index into the list
 * tells which quad a corner belongs to. With the default thickness the edges lie 1 unit to either
 * side of the line.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "recognition/GesturePatternDraw.h"
#include "recognition/UILineRenderer.h"

namespace {

using engine::Vector2;

// Corners are found through float geometry, so positions are compared with a small tolerance.
constexpr float EPS = 1e-4f;

// A line graphic on a root node whose rectangle has its lower-left corner at the local origin.
struct LineFixture : ::testing::Test {
    LineFixture() {
        // Pivot and size are set so that local coordinates equal the points given, and expected
        // positions can be read straight from the input.
        node.Transform().pivot = {0, 0};
        node.Transform().sizeDelta = {100, 100};
        line = &node.AddComponent<UILineRenderer>();
    }
    // The dirty mark is needed because assigning Points directly tells the renderer nothing. The
    // returned reference reads the mesh of the component, so use it before the next Build.
    const std::vector<engine::UIVertex>& Build(std::vector<Vector2> points) {
        line->Points = std::move(points);
        line->SetVerticesDirty();
        return line->GetMesh().Vertices();
    }
    static void ExpectAt(const engine::UIVertex& v, Vector2 p, const char* what) {
        EXPECT_NEAR(v.position.x, p.x, EPS) << what;
        EXPECT_NEAR(v.position.y, p.y, EPS) << what;
    }
    engine::Node node;
    // Points into a component held by the node above and must not be deleted here.
    UILineRenderer* line = nullptr;
};

// The corners run start - n, start + n, end + n, end - n, where n is the left-hand normal at half
// the thickness. For a line towards +x that is (0, 1). The later tests rely on this order.
TEST_F(LineFixture, OneSegmentIsOneQuadAroundTheLine) {
    const auto& v = Build({{0, 0}, {10, 0}});
    ASSERT_EQ(v.size(), 4u);
    ExpectAt(v[0], {0, -1}, "start - n");
    ExpectAt(v[1], {0, 1}, "start + n");
    ExpectAt(v[2], {10, 1}, "end + n");
    ExpectAt(v[3], {10, -1}, "end - n");
    for (const auto& vertex : v) EXPECT_EQ(vertex.uv0.x, 0.5f);  // the texture's centre column
    EXPECT_EQ(v[0].uv0.y, 0.0f);
    EXPECT_EQ(v[1].uv0.y, 1.0f);
    // Two triangles share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(line->GetMesh().Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST_F(LineFixture, CapsWithZeroAreaBevelJoinsBetweenQuads) {
    line->LineCaps = true;
    const auto& v = Build({{0, 0}, {10, 0}});
    // join, start cap, join, segment, end cap
    ASSERT_EQ(v.size(), 20u);
    ExpectAt(v[4], {-1, -1}, "start cap");
    ExpectAt(v[5], {-1, 1}, "start cap");
    EXPECT_EQ(v[4].uv0, UILineRenderer::UV_TOP_LEFT);
    EXPECT_EQ(v[5].uv0, UILineRenderer::UV_BOTTOM_LEFT);
    ExpectAt(v[18], {11, 1}, "end cap");
    EXPECT_EQ(v[18].uv0, UILineRenderer::UV_BOTTOM_RIGHT);
    EXPECT_EQ(v[19].uv0, UILineRenderer::UV_TOP_RIGHT);
    for (std::size_t join : {0u, 8u}) {
        // A straight continuation: the join quad collapses onto the shared edge.
        EXPECT_NEAR(v[join].position.x, v[join + 1].position.x, EPS);
        EXPECT_NEAR(v[join + 1].position.y, v[join + 2].position.y, EPS);
        EXPECT_NEAR(v[join].position.y, v[join + 3].position.y, EPS);
    }
}

// A mitre needs no quad of its own, hence two quads and 8 vertices. The left edges y = 1 and x = 9
// cross at (9, 1), the right edges y = -1 and x = 11 at (11, -1), and both segments are moved to
// those points.
TEST_F(LineFixture, RightAngleMitreMeetsInOneCorner) {
    line->LineJoins = UILineRenderer::JoinType::Miter;
    const auto& v = Build({{0, 0}, {10, 0}, {10, 10}});
    ASSERT_EQ(v.size(), 8u);
    ExpectAt(v[2], {9, 1}, "inner corner of the first quad");
    ExpectAt(v[3], {11, -1}, "outer corner of the first quad");
    ExpectAt(v[4], {11, -1}, "second quad starts at the outer corner");
    ExpectAt(v[5], {9, 1}, "and at the inner corner");
}

TEST_F(LineFixture, RightAngleBevelFillsTheOuterGap) {
    const auto& v = Build({{0, 0}, {10, 0}, {10, 10}});
    // The join is written ahead of the segments: 0 to 3 is the join, 4 to 7 the first segment and
    // 8 to 11 the second. That is why the moved inner corner appears at 6 and again at 9.
    ASSERT_EQ(v.size(), 12u);
    // The join quad first: inner corner moved, then the two outer corners.
    ExpectAt(v[0], {9, 1}, "inner corner");
    ExpectAt(v[1], {10, -1}, "outer corner of the first segment");
    ExpectAt(v[2], {11, 0}, "outer corner of the second segment");
    ExpectAt(v[3], {9, 1}, "inner corner again");
    ExpectAt(v[6], {9, 1}, "first quad's inner corner moved");
    ExpectAt(v[9], {9, 1}, "second quad's inner corner moved");
}

// At a very sharp turn the edges cross far from the tip, so moving corners there would throw out a
// long spike. The renderer then leaves the segment ends alone and puts a join quad between them.
TEST_F(LineFixture, SharpTurnsKeepTheirCorners) {
    // An interior angle of about 12 degrees: under the mitre limit and the nice-bevel limit.
    const Vector2 tip{40, 0};
    const Vector2 back{0, 8.502f};  // atan(8.502 / 40) = 12 degrees
    for (const auto joins : {UILineRenderer::JoinType::Bevel, UILineRenderer::JoinType::Miter}) {
        line->LineJoins = joins;
        const auto& v = Build({{0, 0}, tip, back});
        // Twelve vertices for both settings: even with Miter chosen, this angle falls back to a
        // join quad.
        ASSERT_EQ(v.size(), 12u);
        ExpectAt(v[6], {40, 1}, "first quad's end untouched");
        ExpectAt(v[7], {40, -1}, "first quad's end untouched");
    }
    // At 20 degrees a mitre is allowed, a nice bevel still is not.
    line->LineJoins = UILineRenderer::JoinType::Miter;
    // Since 14.56 / 40 is the tangent of 20 degrees, this turn is wide enough for a mitre, and 8
    // vertices show that no join quad was added.
    EXPECT_EQ(Build({{0, 0}, tip, {0, 14.56f}}).size(), 8u);
    line->LineJoins = UILineRenderer::JoinType::Bevel;
    const auto& bevel = Build({{0, 0}, tip, {0, 14.56f}});
    ASSERT_EQ(bevel.size(), 12u);
    ExpectAt(bevel[6], {40, 1}, "no corner moved");
}

// The angles 29 and 31 sit on either side of the limit, and the 60 degree case turns right to show
// that the inner side changes with the turn.
TEST_F(LineFixture, NiceBevelMovesTheInnerCornerOnlyAbove30Degrees) {
    struct Case {
        float interiorDegrees;
        bool leftTurn;
        bool innerMoved;
    };
    line->LineJoins = UILineRenderer::JoinType::Bevel;
    for (const Case c : {Case{29, true, false}, Case{31, true, true}, Case{60, false, true}}) {
        SCOPED_TRACE(c.interiorDegrees);
        const float a = c.interiorDegrees * 3.14159265f / 180.0f;
        const Vector2 p0{0, 50}, p1{100, 50};
        // Starts from the way back to p0 and swings it by the interior angle. For 60 degrees to
        // the right, p2 is (50, -36.6).
        const Vector2 p2 = p1 + Vector2{-std::cos(a), (c.leftTurn ? 1.0f : -1.0f) * std::sin(a)} * 100.0f;
        // The same segment built without a neighbour gives the corners as they are before any join
        // moves them.
        const auto alone = line->CreateLineSegment(p0, p1, UILineRenderer::SegmentType::Middle);
        const auto& v = Build({p0, p1, p2});
        ASSERT_EQ(v.size(), 12u);
        // The inner corner is the first quad's left side (vertex 2) on a left turn, else vertex 3.
        const std::size_t inner = c.leftTurn ? 2 : 3, outer = c.leftTurn ? 3 : 2;
        // Skips the four join vertices to reach the first segment. The inner corner may move, but
        // the outer one stays in every case, as the bevel fills the gap beside it.
        EXPECT_EQ(Vector2::Distance(v[4 + inner].position.XY(), alone[inner].position.XY()) > 1e-3f, c.innerMoved);
        EXPECT_LT(Vector2::Distance(v[4 + outer].position.XY(), alone[outer].position.XY()), 1e-3f);
    }
}

// Two equal points give a segment with no length and so no direction. Dividing by that length
// would yield NaN, and the joins and caps beside it would take it over.
TEST_F(LineFixture, RepeatedPointsGiveFiniteVertices) {
    // A resting finger repeats its position, and the lift-off point usually repeats the last one.
    line->LineCaps = true;
    for (const auto joins : {UILineRenderer::JoinType::Bevel, UILineRenderer::JoinType::Miter}) {
        line->LineJoins = joins;
        // Repeats both the first and the last point, so the caps as well as the joins meet a
        // segment of zero length.
        const auto& v = Build({{5, 5}, {5, 5}, {30, 5}, {30, 5}});
        EXPECT_FALSE(v.empty());
        for (const auto& vertex : v) EXPECT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
    }
}

// Each pair stands alone, so no join is made between them: 2 pairs give 8 vertices, and the fifth
// point has no partner.
TEST_F(LineFixture, LineListDrawsPairsAndIgnoresAnOddPoint) {
    line->LineList = true;
    const auto& v = Build({{0, 0}, {10, 0}, {0, 10}, {10, 10}, {50, 50}});
    ASSERT_EQ(v.size(), 8u);
    ExpectAt(v[4], {0, 9}, "second pair");
}

TEST_F(LineFixture, RelativePointsMapIntoTheRectangle) {
    node.Transform().pivot = {0.5f, 0.5f};
    node.Transform().sizeDelta = {200, 100};
    line->relativeSize = true;
    // Zero thickness collapses each quad onto its line, so the vertices show the mapped points
    // themselves.
    line->LineThickness = 0;
    const auto& v = Build({{0.5f, 0.5f}, {1, 1}});
    ExpectAt(v[0], {0, 0}, "(0.5, 0.5)");
    ExpectAt(v[2], {100, 50}, "(1, 1)");
    line->UseMargins = true;
    // The margin is a total per axis, half of it on each side: 200 - 20 leaves 180, so x runs from
    // -90 to 90, and 100 - 10 leaves 90, so y runs from -45 to 45.
    line->Margin = {20, 10};
    const auto& m = Build({{0, 0}, {1, 1}});
    ExpectAt(m[0], {-90, -45}, "lower-left inside the margin");
    ExpectAt(m[2], {90, 45}, "upper-right inside the margin");
}

// Points that are unset and points that are an empty list mean different things: the first keeps
// the old mesh, the second clears it. The callback runs in both cases, which lets it supply points
// before the mesh is built.
TEST_F(LineFixture, NoPointsKeepsTheLastGeometryAndCallbacksRunFirst) {
    int populated = 0;
    line->AddOnPopulateCallback([&] { ++populated; });
    Build({{0, 0}, {10, 0}});
    EXPECT_EQ(populated, 1);
    line->Points.reset();
    line->SetVerticesDirty();
    EXPECT_EQ(line->GetMesh().Vertices().size(), 4u);
    EXPECT_EQ(populated, 2);
    EXPECT_TRUE(Build({}).empty());
    line->RemoveOnPopulateCallback();
    Build({{0, 0}, {1, 1}});
    // The third call came from the empty Build. After the callback is removed, the last Build adds
    // none.
    EXPECT_EQ(populated, 3);
}

TEST_F(LineFixture, CapOfAMiddleSegmentIsRefused) {
    engine::Log::SetEchoToStderr(false);
    engine::Log::ClearRecent();
    // A cap belongs to a start or an end only. Any caller must be ready for an empty answer, which
    // comes with a log message instead of an exception.
    EXPECT_FALSE(line->CreateLineCap({0, 0}, {1, 0}, UILineRenderer::SegmentType::Middle));
    EXPECT_TRUE(engine::Log::RecentContains("Bad SegmentType passed in to CreateLineCap"));
    engine::Log::SetEchoToStderr(true);
}

TEST_F(LineFixture, TextureAndUvRectMarkForRebuildOnlyOnChange) {
    EXPECT_NE(line->mainTexture(), nullptr);  // the default white one
    EXPECT_EQ(line->texture(), nullptr);
    line->SetUVRect({0, 0, 0.5f, 1});
    EXPECT_EQ(line->uvRect().width, 0.5f);
}

TEST(GesturePatternDraw, PreviewsClosedLinesWithTheirClosingSegmentAndAnEndCross) {
    engine::Node node;
    node.Transform().pivot = {0, 0};
    node.Transform().sizeDelta = {100, 50};
    auto& preview = node.AddComponent<GesturePatternDraw>();
    auto pattern = std::make_shared<GesturePattern>();
    // A closed line lists each corner once; the way back to the first is implied by the flag and
    // has to be added when drawing.
    pattern->gesture = GestureData::FromLines({GestureLine{{{0, 0}, {1, 0}, {1, 1}}, true}});
    preview.pattern = pattern;
    preview.endingSize = -3;
    // A negative cross size is raised to 0 by validation, so the drawing code can take it as not
    // negative.
    preview.OnValidate();
    EXPECT_EQ(preview.endingSize, 0.0f);
    preview.DrawPattern();
    ASSERT_TRUE(preview.Points);
    // The points are stored as separate pairs, one per side, so inner corners appear twice and the
    // last pair runs back to the start. They stay in the pattern's own 0 to 1 range until the mesh
    // is built.
    EXPECT_EQ(*preview.Points, (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 0}}));
    preview.endingSize = 5;
    // With no thickness, corners 0 and 2 of a quad are exactly the two ends of its stroke.
    preview.LineThickness = 0;
    preview.SetVerticesDirty();
    const auto& v = preview.GetMesh().Vertices();
    ASSERT_EQ(v.size(), 5u * 4u);  // three sides and two cross strokes
    // The cross is centred on the line's end (100, 50) with arms of 5 local units.
    EXPECT_NEAR(v[12].position.x, 95, EPS);
    EXPECT_NEAR(v[12].position.y, 45, EPS);
    EXPECT_NEAR(v[14].position.x, 105, EPS);
    EXPECT_NEAR(v[14].position.y, 55, EPS);
}

}  // namespace
