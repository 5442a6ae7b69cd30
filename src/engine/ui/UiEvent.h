#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An event with listeners, as widgets raise them (a button's click, a toggle's value change).
// Listeners run in the order they were added; a listener added or removed while the event is
// being raised takes effect from the next time.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        const int id = _nextId++;
        _listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = _listeners;
        for (const auto& [id, listener] : snapshot) {
            if (listener) listener(args...);
        }
    }

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextId = 1;
};

}  // namespace engine
