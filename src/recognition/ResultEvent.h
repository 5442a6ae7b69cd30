#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "recognition/RecognitionResult.h"

// The drawing surface's "recognised" event: listeners bound in the scene set-up receive one
// result each time, in the order they were added.
class ResultEvent {
public:
    using Listener = std::function<void(const std::shared_ptr<const RecognitionResult>&)>;

    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(const std::shared_ptr<const RecognitionResult>& result) const {
        // A copy, so that a listener may add or remove listeners while being called.
        const std::vector<Listener> listeners = _listeners;
        for (const Listener& listener : listeners) listener(result);
    }

private:
    std::vector<Listener> _listeners;
};
