#include "platform/RemoteConfigSource.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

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

    std::error_code error;
    const auto size = std::filesystem::file_size(_location, error);
    if (error) return Failure("cannot read " + _location + ": " + error.message());
    if (size > MAX_FILE_BYTES) return Failure("source file too large: " + _location);
    std::ifstream in(_location, std::ios::binary);
    std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return Failure("cannot read " + _location);
    return Parse(document);
}

RemoteConfigSource::Result RemoteConfigSource::Parse(const std::string& document) {
    const nlohmann::json root = nlohmann::json::parse(document, nullptr, false);
    if (root.is_discarded()) return Failure("the source is not valid JSON");
    if (!root.is_object()) return Failure("the source is not a JSON object");
    ConfigValues values;
    for (const auto& [key, value] : root.items()) {
        if (value.is_null()) continue;
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return {std::move(values), {}};
}

}  // namespace platform
