#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "recognition/GestureData.h"
#include "recognition/GesturePattern.h"
#include "recognition/PreparedPattern.h"
#include "recognition/RecognitionResult.h"

// Holds one level's patterns and finds the one a drawing resembles most. Results are exactly
// those of LiteralRecognizer; the work behind them is prepared per pattern and pruned (see
// PatternSearch), so that a level full of closed patterns costs a fraction of a frame.
class Recognizer {
public:
    using ResultCallback = std::function<void(std::shared_ptr<RecognitionResult>)>;

    Recognizer();
    ~Recognizer();
    Recognizer(const Recognizer&) = delete;
    Recognizer& operator=(const Recognizer&) = delete;

    // The candidates; their order decides ties. Edit freely: preparations follow the list.
    std::vector<std::shared_ptr<GesturePattern>> patterns;
    // Kept for the scene content that sets it; recognition always runs in one pass on the caller.
    int numberOfThreads = 1;

    // Recognises synchronously; always a new result, never RecognitionResult::Empty().
    std::shared_ptr<RecognitionResult> Recognize(const GestureData& data, bool normalizeScale = true);
    // Recognises now and hands the result to `callback` on the next frame, through the frame
    // loop's dispatcher; the reported time includes that wait. Nothing is delivered once this
    // recogniser is gone, as a routine stops with its component.
    void RecognizeAsync(const GestureData& data, ResultCallback callback, bool normalizeScale = true);

private:
    std::vector<const PreparedPattern*> PreparedFor(bool normalizeScale);

    std::vector<std::unique_ptr<PreparedPattern>> _prepared;
    std::shared_ptr<int> _alive;
};
