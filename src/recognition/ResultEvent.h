#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"

#include "recognition/RecognitionResult.h"

// The drawing surface's "recognised" event: listeners bound in the scene set-up receive one
// result each time, in the order they were added.
class ResultEvent {
public:
    using Listener = std::function<void(const std::shared_ptr<const RecognitionResult>&)>;

    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    // A listener that throws is logged and the rest still run: one faulty listener must not
    // leave the surface that raised the event stuck between strokes.
    void Invoke(const std::shared_ptr<const RecognitionResult>& result) const {
        // A copy, so that a listener may add or remove listeners while being called.
        const std::vector<Listener> listeners = _listeners;
        for (const Listener& listener : listeners) {
            try {
                listener(result);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("A recognition listener failed: ") + error.what());
            }
        }
    }

private:
    std::vector<Listener> _listeners;
};
