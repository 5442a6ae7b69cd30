#pragma once

#include <string>
#include <string_view>

namespace platform {

// The scheme of `url` in lower case ("https" for "HTTPS://x"), empty when it has none.
std::string UrlScheme(std::string_view url);

// An http:// or https:// address with a host and no whitespace or control characters.
bool IsHttpUrl(std::string_view url);

// `text` with control characters replaced by '?', for log lines about outside addresses (a
// refused address must not be able to forge further log lines).
std::string PrintableForLog(std::string_view text);

// An app package identifier: dot-separated segments of [A-Za-z0-9_], at least two of them.
bool IsValidPackageId(std::string_view packageId);

}  // namespace platform
