#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/IHttpClient.h"

namespace platform {

using ConfigValues = std::map<std::string, std::string>;

// Where remote configuration comes from: a JSON object of key → text in a local file or behind
// an http(s) address (format in docs/remote-config.md). Without a location the device acts as
// offline. Reading blocks; the service calls it from its worker thread.
class RemoteConfigSource {
public:
    static constexpr std::chrono::milliseconds FETCH_TIMEOUT{10000};

    struct Result {
        std::optional<ConfigValues> values;  // empty on failure
        std::string error;                   // why it failed
    };

    RemoteConfigSource(std::string location, IHttpClient& http) : _location(std::move(location)), _http(http) {}

    Result Read() const;
    // No location was given: the default of a device without a configuration service.
    bool HasLocation() const { return !_location.empty(); }

    // The document's values: strings as they are, numbers and booleans in their JSON text,
    // arrays and objects as compact JSON text; null members are left out.
    static Result Parse(const std::string& document);

private:
    std::string _location;
    IHttpClient& _http;
};

}  // namespace platform
