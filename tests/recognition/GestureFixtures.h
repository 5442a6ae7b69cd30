/*
 * Builds the shapes the recognition tests feed in, either by hand from point lists or at random
 * from a seed. Point lists become lines, and lines become a drawing or a pattern through the same
 * GestureData::FromLines call, so both sides of a comparison are built alike. The random strokes
 * pass through these helpers too, and since they draw from one engine, the result depends on the
 * seed and on the calls made before.
 */
#pragma once

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "recognition/GestureData.h"
#include "recognition/GesturePattern.h"

namespace test {

inline GestureLine Line(std::vector<Vector2> points, bool closed = false) {
    GestureLine line;
    line.points = std::move(points);
    line.closedLine = closed;
    return line;
}

inline GestureData Drawing(std::vector<GestureLine> lines) { return GestureData::FromLines(lines); }

inline std::shared_ptr<GesturePattern> Pattern(std::string name, std::vector<GestureLine> lines,
                                               bool useLinesOrder = false, bool useLinesDirections = false) {
    auto pattern = std::make_shared<GesturePattern>();
    pattern->name = name;
    // The name was copied on the line above, so it can be moved from here; in the other order the
    // name field would get a moved-from string.
    pattern->id = std::move(name);
    pattern->gesture = GestureData::FromLines(lines);
    pattern->useLinesOrder = useLinesOrder;
    pattern->useLinesDirections = useLinesDirections;
    return pattern;
}

// Points on a circle, starting at angle `start` (radians) and running counter-clockwise.
inline std::vector<Vector2> Circle(int count, float start = 0.0f, float radius = 1.0f) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        // i stops at count - 1, so the start point is not repeated: count 4 gives 0, 90, 180 and
        // 270 degrees past start.
        const float a = start + 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// Strokes of every kind a finger or a bug can produce: wobbly curves, straight lines, dots,
// repeated points, uneven spacing.
class RandomStrokes {
public:
    explicit RandomStrokes(unsigned seed) : _random(seed) {}

    std::vector<Vector2> Points() {
        const int kind = Int(0, 9);
        const int count = kind == 0 ? Int(1, 3) : Int(4, 120);
        std::vector<Vector2> points;
        Vector2 p{Real(-200, 200), Real(-200, 200)};
        float heading = Real(0, 6.28f);
        const float turn = Real(-0.4f, 0.4f);
        for (int i = 0; i < count; ++i) {
            points.push_back(p);
            if (kind == 1 && Int(0, 3) == 0) continue;  // the finger rested: a repeated point
            const float step = kind == 2 ? 5.0f : Real(0.2f, 25.0f);
            // turn bends the whole stroke one way and the noise makes it wobble; kind 3 keeps its
            // first heading and so runs straight.
            heading += kind == 3 ? 0.0f : turn + Real(-0.5f, 0.5f);
            p = p + Vector2{step * std::cos(heading), step * std::sin(heading)};
        }
        return points;
    }

    GestureData Data(int lines) {
        std::vector<GestureLine> result;
        for (int j = 0; j < lines; ++j) result.push_back(Line(Points(), Int(0, 3) == 0));
        return Drawing(result);
    }

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }

private:
    std::mt19937 _random;
};

}  // namespace test
