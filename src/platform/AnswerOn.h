#pragma once

#include <functional>
#include <utility>

#include "engine/MainThreadDispatcher.h"
#include "platform/FrameThread.h"

namespace platform {

// Logs that `service` was asked for an answer without a frame loop to deliver it on.
void LogNoFrameThread(const char* service);

// Wraps a one-shot callback so that whichever thread calls it, it runs on `frameThread`. Without
// a frame loop to answer on, the call is logged (naming `service`) and the callback never runs.
template <class... Args>
std::function<void(Args...)> AnswerOn(FrameThread frameThread, std::function<void(Args...)> callback,
                                      const char* service) {
    if (!frameThread) {
        LogNoFrameThread(service);
        return [](Args...) {};
    }
    return [frameThread = std::move(frameThread), callback = std::move(callback)](Args... args) mutable {
        frameThread->Enqueue([callback = std::move(callback), ... args = std::move(args)]() mutable {
            if (callback) callback(std::move(args)...);
        });
    };
}

}  // namespace platform
