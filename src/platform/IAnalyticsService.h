#pragma once

#include <cstdint>
#include <string>

#include "platform/EventParam.h"

namespace platform {

// The services package's analytics outlet. Calls return at once: events are queued and written
// on the service's own thread.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // Logs `eventName` with `params` (possibly none), keeping their order.
    virtual void LogEvent(const std::string& eventName, const EventParams& params) = 0;

    // Waits until every event logged so far is written (tests, shutdown). Not for the frame loop.
    virtual void Flush() = 0;

    void LogEvent(const std::string& eventName) { LogEvent(eventName, EventParams{}); }
    void LogEvent(const std::string& eventName, const std::string& paramName, std::int64_t value) {
        LogEvent(eventName, EventParams{{paramName, value}});
    }
    void LogEvent(const std::string& eventName, const std::string& paramName, double value) {
        LogEvent(eventName, EventParams{{paramName, value}});
    }
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& value) {
        LogEvent(eventName, EventParams{{paramName, value}});
    }
};

}  // namespace platform
