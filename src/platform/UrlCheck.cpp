#include "platform/UrlCheck.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {
namespace {

bool HasUnsafeCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool IsWordChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 && (std::isalnum(u) || c == '_');
}

// Addresses are parsed by libcurl, the library that later fetches them, so that what is checked
// here is exactly what the request will reach (two parsers that disagree on an odd address are
// how a check is bypassed).
struct ParsedUrl {
    struct Free {
        void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
    };
    std::unique_ptr<CURLU, Free> handle{curl_url()};
    bool parsed = false;

    ParsedUrl(std::string_view url, unsigned int flags) {
        if (!handle || HasUnsafeCharacter(url)) return;
        parsed = curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), flags) == CURLUE_OK;
    }

    std::string Part(CURLUPart part) const {
        if (!parsed) return {};
        char* value = nullptr;
        if (curl_url_get(handle.get(), part, &value, 0) != CURLUE_OK || value == nullptr) return {};
        std::string text(value);
        curl_free(value);
        return text;
    }
};

}  // namespace

std::string UrlScheme(std::string_view url) {
    std::string scheme = ParsedUrl(url, CURLU_NON_SUPPORT_SCHEME).Part(CURLUPART_SCHEME);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool IsHttpUrl(std::string_view url) {
    const ParsedUrl parsed(url, 0);
    const std::string scheme = parsed.Part(CURLUPART_SCHEME);
    return (scheme == "http" || scheme == "https") && !parsed.Part(CURLUPART_HOST).empty();
}

std::string PrintableForLog(std::string_view text) {
    std::string printable(text);
    for (char& c : printable) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return printable;
}

bool IsValidPackageId(std::string_view packageId) {
    std::size_t segments = 0;
    std::size_t start = 0;
    for (;;) {
        const auto dot = packageId.find('.', start);
        const std::string_view segment = packageId.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (segment.empty() || !std::all_of(segment.begin(), segment.end(), IsWordChar)) return false;
        ++segments;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return segments >= 2;
}

}  // namespace platform
