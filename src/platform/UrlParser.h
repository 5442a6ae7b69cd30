#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The scheme (lower case) and host of an absolute address.
struct UrlParts {
    std::string scheme;
    std::string host;
};

// `url` as the library that later fetches addresses parses it (libcurl on the desktop, the
// browser's URL parser in a page), so that what a check sees is exactly what a request will reach
// (two parsers that disagree on an odd address are how a check is bypassed). Nothing when it does
// not parse; with `anyScheme` false, also nothing for a scheme the fetcher does not support.
std::optional<UrlParts> ParseUrl(std::string_view url, bool anyScheme);

}  // namespace platform
