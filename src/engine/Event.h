#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/CallbackGuard.h"

namespace engine {

class Object;

// The one listener event of the engine and the game (a button's click, a toggle's change, a
// recognised stroke, a game callback). Listeners run in the order they were added; a listener
// added or removed while the event is being raised takes effect from the next time. A listener
// that throws is logged with the event's owner and the rest still run.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // `owner` (the widget or component that raises the event) and `name` only appear in the log
    // line of a failing listener.
    explicit Event(const Object* owner = nullptr, std::string name = "Listener")
        : _owner(owner), _name(std::move(name)) {}
    // A copy takes the listeners but not the owner: it belongs to whoever holds the copy.
    Event(const Event& other) : _owner(nullptr), _name(other._name), _listeners(other._listeners), _nextId(other._nextId) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            _listeners = other._listeners;
            _nextId = other._nextId;
        }
        return *this;
    }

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
        for (const auto& entry : snapshot) {
            // A named reference, not a structured binding: clang before 16 cannot capture those.
            const Listener& listener = entry.second;
            if (listener) CallbackGuard::Run(_name, _owner, [&] { listener(args...); });
        }
    }

private:
    const Object* _owner;
    std::string _name;
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextId = 1;
};

}  // namespace engine
