#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/EventParam.h"
#include "platform/FrameThread.h"

namespace platform {

// The social SDK: initialisation, app activation and app-event logging. Logging calls return at
// once; lines are written on the SDK's own thread.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    // Starts initialisation; `onInitialized` (may be empty) runs on `frameThread` when done.
    virtual void Initialize(FrameThread frameThread, std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;

    // Reports that the app came to the foreground. Ignored (with a log line) before initialisation.
    virtual void ActivateApp() = 0;

    // Logs an app event. `params` empty means "no parameter map", which is not the same as an
    // empty map. Ignored (with a log line) before initialisation.
    virtual void LogAppEvent(const std::string& eventName, double valueToSum,
                             const std::optional<EventParams>& params) = 0;

    // Waits until every event logged so far is written (tests, shutdown). Not for the frame loop.
    virtual void Flush() = 0;
};

}  // namespace platform
