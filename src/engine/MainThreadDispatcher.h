#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class World;

// Hands work from any thread to the frame thread of a world. Each world owns one, drained at the
// start of its frames: actions queued before a frame's drain run in that frame, in queue order;
// actions queued while draining wait for the next frame. A queue dies with its world, so work
// left over from one world never runs in the next.
class MainThreadDispatcher {
public:
    // The dispatcher of the current world; safe from any thread. Take it on the frame thread when
    // handing work to a thread, so the answer goes to the world that asked. With no world running
    // it logs an error and returns a dispatcher that nobody drains.
    static std::shared_ptr<MainThreadDispatcher> Current();

    void Enqueue(std::function<void()> action);
    // Runs what was queued so far; an action that throws is logged and the rest still run.
    void Drain();
    void Clear();

private:
    friend class World;
    // The world that becomes (or stops being) current publishes its dispatcher to other threads.
    static void SetCurrent(std::shared_ptr<MainThreadDispatcher> dispatcher);

    std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

// Wraps a one-shot callback so that whichever thread calls it, it runs on the frame thread of the
// world that was current when it was wrapped (take it on the frame thread, call it anywhere).
template <class... Args>
std::function<void(Args...)> OnFrameThread(std::function<void(Args...)> callback) {
    return [dispatcher = MainThreadDispatcher::Current(), callback = std::move(callback)](Args... args) mutable {
        dispatcher->Enqueue([callback = std::move(callback), ... args = std::move(args)]() mutable {
            if (callback) callback(std::move(args)...);
        });
    };
}

}  // namespace engine
