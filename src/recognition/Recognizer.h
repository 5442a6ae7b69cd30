#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "recognition/GestureData.h"
#include "recognition/GesturePattern.h"
#include "recognition/PreparedPattern.h"
#include "recognition/RecognitionResult.h"

namespace engine {
class MainThreadDispatcher;
}

// Holds one level's patterns and finds the one a drawing resembles most. Results are exactly
// those of LiteralRecognizer; the work behind them is prepared per pattern and pruned (see
// PatternSearch), so that a level full of closed patterns costs a fraction of a frame. A scene
// component in the game; tools and tests also use it on its own.
class Recognizer : public engine::Component {
public:
    using ResultCallback = std::function<void(std::shared_ptr<RecognitionResult>)>;

    Recognizer();
    ~Recognizer() override;
    Recognizer(const Recognizer&) = delete;
    Recognizer& operator=(const Recognizer&) = delete;

    // The candidates; their order decides ties. Edit freely: preparations follow the list.
    std::vector<std::shared_ptr<GesturePattern>> patterns;
    // Shapes a wrong answer is likely to be. They are searched after `patterns`, in one search
    // with them (so an own pattern wins a tie); when one of them is the best match the result
    // says so (RecognitionResult::rival) and the judge rejects the drawing. Empty: recognition is
    // exactly the search over `patterns`.
    std::vector<std::shared_ptr<GesturePattern>> rivals;
    // Kept for the scene content that sets it; recognition always runs in one pass on the caller.
    int numberOfThreads = 1;
    // The frame loop that a recogniser on no node (a tool's, a test's) answers asynchronous
    // requests through. A recogniser in a scene answers through its own world and ignores this.
    std::shared_ptr<engine::MainThreadDispatcher> answerDispatcher;

    // Recognises synchronously; always a new result, never RecognitionResult::Empty().
    std::shared_ptr<RecognitionResult> Recognize(const GestureData& data, bool normalizeScale = true);
    // Recognises now, inside a routine of this component, and hands the result to `callback`
    // on the next frame; the reported time includes that wait. The routine stops with the
    // component. A recogniser outside any active scene delivers through its world's dispatcher
    // instead (`answerDispatcher` when it is on no node), and not at all once it is gone; with
    // neither it logs an error and never answers.
    void RecognizeAsync(const GestureData& data, ResultCallback callback, bool normalizeScale = true);

    // Prepares the patterns now rather than on the first recognition, so that the first stroke of
    // a level costs no more than the others. Done for the scaled case when the component starts.
    void Prepare(bool normalizeScale = true) { PreparedFor(normalizeScale); }

protected:
    void Start() override { Prepare(true); }

private:
    // `patterns`, then `rivals`.
    std::vector<std::shared_ptr<GesturePattern>> Candidates() const;
    std::vector<const PreparedPattern*> PreparedFor(bool normalizeScale);
    engine::Routine RecognizeRoutine(GestureData data, ResultCallback callback, bool normalizeScale);

    std::vector<std::unique_ptr<PreparedPattern>> _prepared;
    std::shared_ptr<int> _alive;
};
