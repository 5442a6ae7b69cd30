#pragma once

#include <memory>

#include "recognition/GesturePattern.h"
#include "recognition/Score.h"

// The outcome of one recognition. Results travel as shared pointers so that the one shared
// "nothing recognised" result can be told apart by identity: its distances are 0, so its score
// reads 1.0, and a consumer that looked at the score would wrongly accept it.
struct RecognitionResult {
    std::shared_ptr<const GesturePattern> gesture;
    Score score;
    float recognitionTime = 0.0f;
    // The best pattern is one of the recogniser's rivals: a shape a wrong answer is likely to be,
    // searched only so that it can win over the level's own patterns (see Recognizer::rivals).
    bool rival = false;

    static const std::shared_ptr<const RecognitionResult>& Empty();
    static bool IsEmpty(const std::shared_ptr<const RecognitionResult>& result) { return result == Empty(); }
};
