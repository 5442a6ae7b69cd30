#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/FrameThread.h"
#include "platform/RemoteConfigValue.h"

namespace platform {

// An in-app default, stored as text the way the service keeps every value: integers in decimal,
// booleans as "true"/"false", doubles in shortest round-trip form.
class ConfigDefault {
public:
    ConfigDefault(int value) : _text(std::to_string(value)) {}
    ConfigDefault(std::int64_t value) : _text(std::to_string(value)) {}
    ConfigDefault(bool value) : _text(value ? "true" : "false") {}
    ConfigDefault(double value);
    ConfigDefault(std::string value) : _text(std::move(value)) {}
    ConfigDefault(const char* value) : _text(value) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

using ConfigDefaults = std::map<std::string, ConfigDefault>;

enum class LastFetchStatus {
    NoFetchYet,  // nothing fetched since the service's state was created
    Pending,     // a fetch is running
    Success,
    Failure,     // see FetchFailureReason
};

enum class FetchFailureReason {
    None,       // the last fetch did not fail
    Throttled,  // refused: the minimum fetch interval has not passed; see ThrottledEndTime
    Error,      // the source could not be read (offline, unreachable, bad content)
};

// How a fetch call ended, as its completion sees it.
enum class FetchTaskOutcome {
    Completed,
    Failed,    // error or throttled: the last-fetch information says which
    Canceled,  // the service shut down before the fetch ended
};

struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::NoFetchYet;
    FetchFailureReason failureReason = FetchFailureReason::None;
    std::string failureMessage;  // readable cause of the last failure
    // Time of the last successful fetch (epoch when none).
    std::chrono::system_clock::time_point fetchTime{};
    // When throttled: the moment the next fetch will be let through.
    std::chrono::system_clock::time_point throttledEndTime{};
};

// The remote-configuration service: in-app defaults, fetched values held back until activated,
// and typed reads. Every asynchronous call returns at once and completes on the frame loop it is
// handed (`frameThread`).
//
// Fetch rules: a fetch within `cacheExpiration` of the last successful one completes from the
// cache without reading the source (0 always reads it). A read of the source earlier than the
// minimum fetch interval after the previous read is throttled: it fails with reason Throttled and
// the end of the throttling period. The interval, the fetched and activated values and the
// last-fetch information survive restarts.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual void SetDefaultsAsync(ConfigDefaults defaults, FrameThread frameThread, std::function<void()> onDone) = 0;
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, FrameThread frameThread,
                            std::function<void(FetchTaskOutcome)> onDone) = 0;
    // Makes the last fetched values the active ones; `onDone(true)` when that changed anything.
    virtual void ActivateAsync(FrameThread frameThread, std::function<void(bool activated)> onDone) = 0;

    virtual FetchInfo Info() const = 0;
    // Every key with a default or an active remote value, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    // The active remote value, else the default, else an empty Static value.
    virtual RemoteConfigValue GetValue(const std::string& key) const = 0;

    // The minimum time between two reads of the source; persisted.
    virtual std::chrono::seconds MinimumFetchInterval() const = 0;
    virtual void SetMinimumFetchInterval(std::chrono::seconds interval) = 0;
};

}  // namespace platform
