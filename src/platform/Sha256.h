#pragma once

#include <string>
#include <string_view>

namespace platform {

// SHA-256 of `data` as 64 lower-case hex digits. Used where a name must be derived from outside
// text (cache file names from URLs) without any of that text reaching the file system.
std::string Sha256Hex(std::string_view data);

}  // namespace platform
