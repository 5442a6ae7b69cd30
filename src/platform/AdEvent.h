#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

// An SDK event: handlers are attached on the frame thread and the network raises the event from
// its own threads, so the list is guarded. Handlers run outside the lock, on the raising thread.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void operator+=(Handler handler) {
        std::lock_guard lock(_mutex);
        _handlers.push_back(std::move(handler));
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _handlers.clear();
    }
    void Raise(Args... args) const {
        std::vector<Handler> handlers;
        {
            std::lock_guard lock(_mutex);
            handlers = _handlers;
        }
        for (const auto& handler : handlers) {
            if (handler) handler(args...);
        }
    }

private:
    mutable std::mutex _mutex;
    std::vector<Handler> _handlers;
};

}  // namespace platform
