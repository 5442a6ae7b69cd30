#pragma once

#include <functional>
#include <map>
#include <memory>

#include "recognition/RecognitionResult.h"

// The event a drawing surface raises with the outcome of one recognition. Listeners are bound
// when the scene is set up and run synchronously, in the order they were added.
class ResultEvent {
public:
    using Listener = std::function<void(const std::shared_ptr<const RecognitionResult>&)>;

    int AddListener(Listener listener);
    void RemoveListener(int id);
    void RemoveAllListeners();
    std::size_t ListenerCount() const { return _listeners.size(); }

    // Calls every listener present when the call starts (listeners may add or remove others).
    // A listener that throws is logged and the rest still run: one faulty listener must not
    // leave the surface that raised the event stuck.
    void Invoke(const std::shared_ptr<const RecognitionResult>& result) const;

private:
    std::map<int, Listener> _listeners;
    int _nextId = 1;
};
