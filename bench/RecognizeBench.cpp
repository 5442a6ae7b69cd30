// Reference search against the production one on the three shapes of level content that cost
// the most: many closed patterns, many open ones, and multi-line patterns in free order.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/Log.h"
#include "recognition/LiteralRecognizer.h"
#include "recognition/Recognizer.h"

namespace {

constexpr float TAU = 6.2831853f;

// The points are moved in as they stand, without repeating the first one at the end. For a loop,
// closedLine alone records that the last point joins the first.
GestureLine MakeLine(std::vector<Vector2> points, bool closed) {
    GestureLine line;
    line.points = std::move(points);
    line.closedLine = closed;
    return line;
}

// Each call makes a new pattern object and sets only its gesture, so the pattern's other fields
// keep their defaults.
std::shared_ptr<GesturePattern> MakePattern(std::vector<GestureLine> lines) {
    auto pattern = std::make_shared<GesturePattern>();
    pattern->gesture = GestureData::FromLines(lines);
    return pattern;
}

// Points lie on the unit circle, starting at angle rotation. An inner radius other than 1 doubles
// the count and pulls every odd point in: Polygon(5, TAU / 4, 0.4f) gives 10 points 36 degrees
// apart, the first at (0, 1) and the next at radius 0.4. The start is not repeated at the end.
std::vector<Vector2> Polygon(int corners, float rotation, float inner = 1.0f) {
    std::vector<Vector2> points;
    const int count = inner == 1.0f ? corners : corners * 2;
    for (int i = 0; i < count; ++i) {
        const float radius = (i % 2 == 1 && inner != 1.0f) ? inner : 1.0f;
        const float a = rotation + TAU * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// Samples t from 0 to 1 with both ends included, so count must be at least 2 or the division by
// count - 1 breaks down. On a full-turn curve the last point therefore falls back on the first,
// unlike in Polygon. The function pointers accept only lambdas without captures.
std::vector<Vector2> Curve(int count, float (*x)(float), float (*y)(float)) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back({x(t), y(t)});
    }
    return points;
}

std::vector<std::shared_ptr<GesturePattern>> ClosedPatterns() {
    std::vector<std::shared_ptr<GesturePattern>> patterns;
    patterns.push_back(MakePattern({MakeLine(Polygon(32, 0.0f), true)}));             // circle
    // An eighth of a turn puts the corners on the diagonals, which leaves the sides parallel to
    // the axes.
    patterns.push_back(MakePattern({MakeLine(Polygon(4, TAU / 8), true)}));           // square
    patterns.push_back(MakePattern({MakeLine(Polygon(3, TAU / 4), true)}));           // triangle
    patterns.push_back(MakePattern({MakeLine(Polygon(5, TAU / 4, 0.4f), true)}));     // star
    patterns.push_back(MakePattern({MakeLine(Polygon(5, TAU / 4), true)}));           // pentagon
    patterns.push_back(MakePattern({MakeLine(Polygon(6, 0.0f), true)}));              // hexagon
    // The cube keeps the sign of the sine, so x runs from -16 to 16. y is 13 - 5 - 2 - 1 = 5 at t
    // = 0 and -13 - 5 + 2 - 1 = -17 at t = 0.5, the lower tip. These units are far larger than
    // those of the other shapes.
    patterns.push_back(MakePattern({MakeLine(Curve(40, [](float t) { return 16 * std::pow(std::sin(TAU * t), 3.0f); },
                                                   [](float t) {
                                                       const float a = TAU * t;
                                                       return 13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a);
                                                   }),
                                             true)}));                                  // heart
    patterns.push_back(MakePattern({MakeLine(Curve(30, [](float t) { return 2 * std::cos(TAU * t); },
                                                   [](float t) { return std::sin(TAU * t); }),
                                             true)}));                                  // ellipse
    return patterns;
}

std::vector<std::shared_ptr<GesturePattern>> OpenPatterns() {
    std::vector<std::shared_ptr<GesturePattern>> patterns;
    patterns.push_back(MakePattern({MakeLine({{0, 0.5f}, {0.35f, 0}, {1, 1}}, false)}));                      // check
    patterns.push_back(MakePattern({MakeLine({{0, 0}, {0.5f, 1}, {1, 0}}, false)}));                          // caret
    patterns.push_back(MakePattern({MakeLine({{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}}, false)}));  // zigzag
    // Half a turn from (1, 0) over (0, 1) to (-1, 0). The U below negates both coordinates, so it
    // starts at (-1, 0) and dips to (0, -1).
    patterns.push_back(MakePattern({MakeLine(Curve(20, [](float t) { return std::cos(TAU / 2 * t); },
                                                   [](float t) { return std::sin(TAU / 2 * t); }),
                                             false)}));                                                        // arc
    patterns.push_back(MakePattern({MakeLine(Curve(40, [](float t) { return t; },
                                                   [](float t) { return 0.2f * std::sin(2 * TAU * t); }),
                                             false)}));                                                        // wave
    patterns.push_back(MakePattern({MakeLine(Curve(20, [](float t) { return -std::cos(TAU / 2 * t); },
                                                   [](float t) { return -std::sin(TAU / 2 * t); }),
                                             false)}));                                                        // U
    // The radius grows with t while the angle makes three full turns, from the centre out to (1,
    // 0).
    patterns.push_back(MakePattern({MakeLine(Curve(60, [](float t) { return t * std::cos(3 * TAU * t); },
                                                   [](float t) { return t * std::sin(3 * TAU * t); }),
                                             false)}));                                                        // spiral
    // This pattern has no width at all: both points share x = 0.
    patterns.push_back(MakePattern({MakeLine({{0, 0}, {0, 1}}, false)}));                                     // vertical
    return patterns;
}

// Three drawn lines can be paired with three pattern lines in 3! = 6 orders, which makes 24
// pairings over these four patterns.
std::vector<std::shared_ptr<GesturePattern>> ThreeLinePatterns() {
    std::vector<std::shared_ptr<GesturePattern>> patterns;
    patterns.push_back(MakePattern({MakeLine({{0, 0}, {1, 0}}, false), MakeLine({{0, 0.5f}, {1, 0.5f}}, false),
                                    MakeLine({{0, 1}, {1, 1}}, false)}));  // three bars
    patterns.push_back(MakePattern({MakeLine({{0, 0}, {0.5f, 1}}, false), MakeLine({{0.5f, 1}, {1, 0}}, false),
                                    MakeLine({{0.25f, 0.5f}, {0.75f, 0.5f}}, false)}));  // letter A
    patterns.push_back(MakePattern({MakeLine({{0, 1}, {1, 1}}, false), MakeLine({{0.5f, 1}, {0.5f, 0}}, false),
                                    MakeLine(Polygon(16, 0.0f), true)}));  // bar, stem and ring
    patterns.push_back(MakePattern({MakeLine({{0, 0}, {0, 1}}, false), MakeLine({{0, 1}, {1, 0}}, false),
                                    MakeLine({{1, 0}, {1, 1}}, false)}));  // letter N
    return patterns;
}

// A hand-drawn-looking stroke: the shape sampled unevenly with a little wobble.
std::vector<Vector2> Wobbly(std::vector<Vector2> shape, unsigned seed) {
    // A fixed seed repeats the same wobble on every run, so timings from separate runs concern the
    // same drawing.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> wobble(-0.04f, 0.04f);
    std::vector<Vector2> points;
    // Writing the test as i + 1 < size keeps an empty shape from wrapping the unsigned size
    // around.
    for (std::size_t i = 0; i + 1 < shape.size(); ++i) {
        // Segments get 3, 4, 5, 6 and then 3 points again. As s stops before steps, a segment's
        // end is left to the next one, and the shape's very last point is never emitted: a
        // two-point shape yields points at 0, 1/3 and 2/3 of its length.
        const int steps = 3 + static_cast<int>(i % 4);
        for (int s = 0; s < steps; ++s) {
            const float f = static_cast<float>(s) / static_cast<float>(steps);
            const Vector2 p = shape[i] + (shape[i + 1] - shape[i]) * f;
            // One shape unit becomes 150, so the wobble of 0.04 is at most 6 units either way. The
            // braces fix the evaluation order, x before y, which the repeatable sequence depends
            // on.
            points.push_back({300 + 150 * (p.x + wobble(random)), 500 + 150 * (p.y + wobble(random))});
        }
    }
    return points;
}

GestureData OneLine(std::vector<Vector2> points) { return GestureData::FromLines({MakeLine(std::move(points), false)}); }

// Repeats the start so that Wobbly also walks the last side: 24 corners become 25 points and 24
// segments. The input must not be empty, because front() is read.
std::vector<Vector2> Closing(std::vector<Vector2> points) {
    points.push_back(points.front());
    return points;
}

void Quiet() {
    engine::Log::SetEchoToStderr(false);
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

// Search can be any default-constructible type with a patterns member and Recognize(drawing,
// bool), so both recognisers go through identical steps. Copying the vector copies only the shared
// pointers; the pattern objects stay shared between calls.
template <typename Search>
void Run(benchmark::State& state, const std::vector<std::shared_ptr<GesturePattern>>& patterns,
         const GestureData& drawing) {
    Quiet();
    Search search;
    search.patterns = patterns;
    benchmark::DoNotOptimize(search.Recognize(drawing, true));  // a level prepares its patterns once
    for (auto _ : state) benchmark::DoNotOptimize(search.Recognize(drawing, true));
}

// A circle started at an odd place, drawn clockwise: the pattern loop must be searched.
const GestureData& ClosedDrawing() {
    // The ring is passed on as an open line, and its last sample stops a sixth of a side short of
    // the start.
    static const GestureData drawing = OneLine(Wobbly(Closing(Polygon(24, 2.0f)), 7));
    return drawing;
}

const GestureData& OpenDrawing() {
    static const GestureData drawing = OneLine(Wobbly({{1, 1}, {0.25f, 0.05f}, {-0.1f, 0.45f}}, 8));
    return drawing;
}

const GestureData& ThreeLineDrawing() {
    // These are the strokes of the letter A pattern in the order right leg, bar, left leg, so
    // pairing lines by index would not fit.
    static const GestureData drawing = GestureData::FromLines({
        MakeLine(Wobbly({{0.5f, 1}, {1, 0}}, 9), false),
        MakeLine(Wobbly({{0.3f, 0.5f}, {0.75f, 0.5f}}, 10), false),
        MakeLine(Wobbly({{0, 0}, {0.5f, 1}}, 11), false),
    });
    return drawing;
}

// Registered by name: the figures are compared run to run under exactly these names.
const bool REGISTERED = [] {
    using Patterns = std::vector<std::shared_ptr<GesturePattern>>;
    const auto add = [](const char* name, void (*run)(benchmark::State&, const Patterns&, const GestureData&),
                        Patterns patterns, const GestureData& drawing, benchmark::TimeUnit unit) {
        // The patterns are captured by value, but the drawing by reference, since the lambda runs
        // long after this call returns. Pass only drawings that outlive registration, such as the
        // function-local statics above.
        benchmark::RegisterBenchmark(name, [run, patterns, &drawing](benchmark::State& state) {
            run(state, patterns, drawing);
        })->Unit(unit);
    };
    // Each call builds its own pattern set, so the two recognisers share no pattern objects. Check
    // the unit before comparing a pair: some literal rows are in milliseconds and their fast
    // partners in microseconds.
    add("Recognize/closed8/literal", &Run<LiteralRecognizer>, ClosedPatterns(), ClosedDrawing(), benchmark::kMillisecond);
    add("Recognize/closed8/fast", &Run<Recognizer>, ClosedPatterns(), ClosedDrawing(), benchmark::kMicrosecond);
    add("Recognize/open8/literal", &Run<LiteralRecognizer>, OpenPatterns(), OpenDrawing(), benchmark::kMicrosecond);
    add("Recognize/open8/fast", &Run<Recognizer>, OpenPatterns(), OpenDrawing(), benchmark::kMicrosecond);
    add("Recognize/multi3/literal", &Run<LiteralRecognizer>, ThreeLinePatterns(), ThreeLineDrawing(), benchmark::kMillisecond);
    add("Recognize/multi3/fast", &Run<Recognizer>, ThreeLinePatterns(), ThreeLineDrawing(), benchmark::kMicrosecond);
    return true;
}();

}  // namespace
