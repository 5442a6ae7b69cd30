#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from any thread to the frame thread. Actions queued before a frame's drain run in
// that frame, in queue order; actions queued while draining wait for the next frame.
class MainThreadDispatcher {
public:
    static MainThreadDispatcher& Instance();

    void Enqueue(std::function<void()> action);
    // Runs what was queued so far. Called once a frame by the frame loop; an action that throws
    // is logged and the rest still run.
    void Drain();
    void Clear();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

}  // namespace engine
