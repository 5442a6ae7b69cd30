#pragma once

#include <memory>
#include <vector>

#include "recognition/GestureData.h"
#include "recognition/GesturePattern.h"
#include "recognition/RecognitionResult.h"
#include "recognition/Score.h"

// The recognition algorithm exactly as the game's levels were tuned against: every pattern is
// normalised anew, every line order, direction and starting point is scored in full, with no
// caching and no early exit. It is far too slow for a frame but it is the reference that the
// production Recognizer must match bit for bit, so it stays simple and literal.
class LiteralRecognizer {
public:
    std::vector<std::shared_ptr<GesturePattern>> patterns;

    std::shared_ptr<RecognitionResult> Recognize(const GestureData& data, bool normalizeScale) const;

    std::shared_ptr<RecognitionResult> findPattern(const GestureData& queryData, bool normalizeScale) const;
    std::shared_ptr<RecognitionResult> SearchThroughPatterns(std::size_t beginIndex, std::size_t endIndex,
                                                             const GestureData& queryData, bool normalizeScale,
                                                             const std::vector<GestureData>& permutations,
                                                             const std::vector<GestureData>& singlePermutation) const;

    static std::vector<std::vector<int>> GenPermutations(std::vector<int>& list, std::size_t low);
    static std::vector<int>& Swap(std::vector<int>& list, std::size_t a, std::size_t b);
    static GestureData makePermutation(const std::vector<int>& indexes, const GestureData& data);

    static Score CalcScore(const GestureData& data1, const GestureData& data2, bool useLinesDirections);
    static Score CalcListScore(const std::vector<Vector2>& points1, const std::vector<Vector2>& points2,
                               bool points2IsClosed);
    static Score CalcCircularListScore(const std::vector<Vector2>& points1, const std::vector<Vector2>& points2);
    static Score CalcLinearListScore(const std::vector<Vector2>& points1, const std::vector<Vector2>& points2);
    static float CalcPositionDistance(const std::vector<Vector2>& points1, const std::vector<Vector2>& points2);
    static float CalcCurvatureDistance(const std::vector<Vector2>& points1, const std::vector<Vector2>& points2);
    static float CalcAngleDistance(const std::vector<Vector2>& points1, const std::vector<Vector2>& points2);
    static std::vector<float> CalcAngles(const std::vector<Vector2>& points);
    static std::vector<float> CalcCurvature(const std::vector<Vector2>& points);
};
