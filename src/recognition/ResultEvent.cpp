/*
 * Registers listeners under increasing ids and passes each result to them, logging a listener's
 * standard exception so that the others still run.
 */
#include "recognition/ResultEvent.h"

#include <exception>
#include <string>

#include "engine/Log.h"

int ResultEvent::AddListener(Listener listener) {
    const int id = _nextId++;
    _listeners.emplace(id, std::move(listener));
    return id;
}

void ResultEvent::RemoveListener(int id) { _listeners.erase(id); }

void ResultEvent::RemoveAllListeners() { _listeners.clear(); }

void ResultEvent::Invoke(const std::shared_ptr<const RecognitionResult>& result) const {
    // Looping over a copy lets a listener add or remove listeners; the change counts from the next
    // call.
    const auto listeners = _listeners;
    for (const auto& [id, listener] : listeners) {
        if (!listener) continue;
        try {
            listener(result);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("A recognition listener failed: ") + error.what());
        }
    }
}
