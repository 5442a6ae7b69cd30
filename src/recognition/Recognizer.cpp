/*
 * Finds the pattern a drawing resembles most and returns it or hands it to a callback. Each
 * request joins the level's own patterns and the rivals into one list, refreshes the cached
 * preparations for that list and searches them. The asynchronous form runs the same search on the
 * caller and defers just the answer, through a routine when the component is active and through a
 * dispatcher otherwise.
 */
#include "recognition/Recognizer.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/World.h"
#include "recognition/GestureNormalizer.h"
#include "recognition/PatternSearch.h"
#include "recognition/PreparedDrawing.h"
#include "recognition/SearchReport.h"

// The number is not read; what matters is the shared int's lifetime, which ends with this object
// and so tells queued answers that it is gone.
Recognizer::Recognizer() : _alive(std::make_shared<int>(0)) {}

Recognizer::~Recognizer() = default;

std::vector<std::shared_ptr<GesturePattern>> Recognizer::Candidates() const {
    if (rivals.empty()) return patterns;
    std::vector<std::shared_ptr<GesturePattern>> all = patterns;
    all.insert(all.end(), rivals.begin(), rivals.end());
    return all;
}

// Slot i of the cache belongs to candidate i, so inserting or removing a candidate rebuilds the
// slots whose pattern moved. A slot holds one scaling choice, and switching it rebuilds too. The
// returned pointers are owned by the cache and last until a later call replaces or drops their
// slots.
std::vector<const PreparedPattern*> Recognizer::PreparedFor(bool normalizeScale) {
    const auto candidates = Candidates();
    _prepared.resize(candidates.size());
    std::vector<const PreparedPattern*> usable;
    usable.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto& pattern = candidates[i];
        if (!SearchReport::IsUsable(pattern)) {
            _prepared[i].reset();
            continue;
        }
        if (!_prepared[i] || !_prepared[i]->IsCurrent(pattern, normalizeScale)) {
            _prepared[i] = std::make_unique<PreparedPattern>(pattern, normalizeScale);
        }
        usable.push_back(_prepared[i].get());
    }
    return usable;
}

std::shared_ptr<RecognitionResult> Recognizer::Recognize(const GestureData& data, bool normalizeScale) {
    // The refusal check runs before the lambda, so normalisation is reached only with a
    // well-formed drawing.
    return SearchReport::Run(data, Candidates(), [&] {
        const PreparedDrawing drawing(GestureNormalizer::NormalizeData(data, normalizeScale, GestureNormalizer::Segments::Sweep));
        auto result = PatternSearch::Search(drawing, PreparedFor(normalizeScale));
        // A pattern in both lists is the level's own: it is found first, and ties keep it.
        if (result->gesture && !rivals.empty()) {
            const auto isGesture = [&result](const std::shared_ptr<GesturePattern>& p) { return p == result->gesture; };
            result->rival = std::ranges::none_of(patterns, isGesture) && std::ranges::any_of(rivals, isGesture);
        }
        SearchReport::LogSearchResult(*result);
        return result;
    });
}

void Recognizer::RecognizeAsync(const GestureData& data, ResultCallback callback, bool normalizeScale) {
    if (IsActiveAndEnabled()) {
        StartRoutine(RecognizeRoutine(data, std::move(callback), normalizeScale));
        return;
    }
    const long long start = SearchReport::NowTicks();
    std::shared_ptr<RecognitionResult> result = Recognize(data, normalizeScale);
    std::weak_ptr<int> alive = _alive;
    // An inactive recogniser still answers on the frame loop: its own world's when it is in one.
    engine::World* world = GetWorld();
    const std::shared_ptr<engine::MainThreadDispatcher> dispatcher = world != nullptr ? world->Dispatcher() : answerDispatcher;
    if (!dispatcher) {
        engine::Log::Error("Recognizer: asynchronous recognition with no world to answer in; no answer");
        return;
    }
    dispatcher->Enqueue(
        [alive, start, result = std::move(result), callback = std::move(callback)]() mutable {
            // The recogniser may be destroyed between queuing and delivery; the closure therefore
            // holds no `this` and gives up here.
            if (alive.expired()) return;
            // Replaces the time of the bare search with one that includes the wait in the queue.
            result->recognitionTime = SearchReport::SecondsSince(start);
            if (callback) callback(std::move(result));
        });
}

// The drawing and callback are taken by value so that they live in the coroutine's own frame
// across the wait.
engine::Routine Recognizer::RecognizeRoutine(GestureData data, ResultCallback callback, bool normalizeScale) {
    const long long start = SearchReport::NowTicks();
    std::shared_ptr<RecognitionResult> result;
    result = Recognize(data, normalizeScale);
    // The whole search ran above; the wait only hands the result over on the next frame.
    co_await engine::Until{[&result] { return result != nullptr; }};
    result->recognitionTime = SearchReport::SecondsSince(start);
    if (callback) callback(std::move(result));
}
