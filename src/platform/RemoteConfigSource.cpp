/*
 * Reads the configuration document over HTTP or from a file and flattens it into a map of text
 * values. Both routes end in the same parser, and each handled failure comes back as a result
 * without values and with a message.
 */
#include "platform/RemoteConfigSource.h"

#include <nlohmann/json.hpp>

#include "engine/JsonLimits.h"
#include "platform/UrlCheck.h"

namespace platform {
namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 16 * 1024 * 1024;

RemoteConfigSource::Result Failure(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

RemoteConfigSource::Result RemoteConfigSource::Read() const {
    if (_location.empty()) return Failure("network unavailable: no remote configuration source is set");
    const std::string scheme = UrlScheme(_location);
    if (scheme == "http" || scheme == "https") {
        const HttpResponse response = _http.Get(_location, FETCH_TIMEOUT);
        if (!response.Completed()) return Failure("network error: " + response.error);
        if (!response.IsSuccess()) return Failure("server answered with status " + std::to_string(response.status));
        return Parse(response.body);
    }
    if (_location.find("://") != std::string::npos) return Failure("unsupported source address: " + _location);

    std::string error;
    auto document = engine::JsonLimits::ReadFile(_location, error, MAX_FILE_BYTES);
    if (!document) return Failure("cannot read " + error);
    return Parse(*document);
}

RemoteConfigSource::Result RemoteConfigSource::Parse(const std::string& document) {
    std::string refused;
    // Size and depth are checked before parsing; for an HTTP body this is the first such check
    // here.
    if (!engine::JsonLimits::Accept(document, "the source", refused, {MAX_FILE_BYTES, engine::JsonLimits::MAX_DEPTH})) {
        return Failure(refused);
    }
    // Exceptions are switched off, so bad JSON yields a discarded value, tested next.
    const nlohmann::json root = nlohmann::json::parse(document, nullptr, false);
    if (root.is_discarded()) return Failure("the source is not valid JSON");
    if (!root.is_object()) return Failure("the source is not a JSON object");
    ConfigValues values;
    for (const auto& [key, value] : root.items()) {
        if (value.is_null()) continue;
        // Dumping a string would add quotes, so strings are taken directly: "5" and 5 both become
        // the text 5.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return {std::move(values), {}};
}

}  // namespace platform
