/*
 * Splits an address into a lower-case scheme and a host with libcurl's URL parser, or returns
 * nothing when curl rejects it.
 */
#include "platform/UrlParser.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {
namespace {

struct FreeUrl {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

std::string Part(CURLU* handle, CURLUPart part) {
    char* value = nullptr;
    // A part the address lacks comes back as an empty string, not as a failure.
    if (curl_url_get(handle, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string text(value);
    // curl allocated the text, so it is copied and then released with curl_free.
    curl_free(value);
    return text;
}

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view url, bool anyScheme) {
    std::unique_ptr<CURLU, FreeUrl> handle{curl_url()};
    if (!handle) return std::nullopt;
    // Without this flag curl rejects schemes it does not support itself.
    const unsigned int flags = anyScheme ? CURLU_NON_SUPPORT_SCHEME : 0;
    if (curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), flags) != CURLUE_OK) return std::nullopt;
    UrlParts parts{Part(handle.get(), CURLUPART_SCHEME), Part(handle.get(), CURLUPART_HOST)};
    std::transform(parts.scheme.begin(), parts.scheme.end(), parts.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return parts;
}

}  // namespace platform
