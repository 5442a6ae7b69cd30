#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/MainThreadDispatcher.h"

namespace test {

// Plays the frame thread: drains the main-thread dispatcher until `done` holds or `longest`
// passes. Returns whether `done` held.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds longest = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + longest;
    for (;;) {
        engine::MainThreadDispatcher::Instance().Drain();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace test
