#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/MainThreadDispatcher.h"
#include "engine/World.h"

namespace test {

// Plays the frame thread: drains the current world's main-thread dispatcher until `done` holds or
// `longest` passes. Returns whether `done` held. The default bound only ends a test that would
// never pass; service threads under the thread sanitizer on a loaded machine are slow.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds longest = std::chrono::milliseconds(60000)) {
    const auto deadline = std::chrono::steady_clock::now() + longest;
    const auto dispatcher = engine::MainThreadDispatcher::Current();
    for (;;) {
        dispatcher->Drain();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace test
