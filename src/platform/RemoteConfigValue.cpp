/*
 * Reads configuration text as integers, booleans and doubles, and writes double defaults as text.
 * The Try readers do the parsing and return empty when the text does not fit; the As readers call
 * them and turn that empty result into a ConfigValueError quoting the text. Results are not
 * cached, so each read parses again.
 */
#include "platform/RemoteConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/IRemoteConfigService.h"

namespace platform {
namespace {

std::string_view WithoutPlusSign(std::string_view text) {
    // from_chars takes no leading '+', but "+5" is a plain way to write 5; "+-5" stays invalid.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// non-ASCII bytes give where char is signed.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

// to_chars writes the shortest text that reads back as the same double (0.1 becomes "0.1"), at
// most 24 characters, so 32 always suffice and the error code needs no check.
ConfigDefault::ConfigDefault(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    _text.assign(buffer.data(), result.ptr);
}

std::optional<std::int64_t> RemoteConfigValue::TryInt64() const {
    const std::string_view text = WithoutPlusSign(_text);
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" yields 12 without an
    // error; comparing the end pointer is what rejects it.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<bool> RemoteConfigValue::TryBool() const {
    const std::string lowered = Lowered(_text);
    if (lowered == "true" || lowered == "1" || lowered == "yes" || lowered == "on") return true;
    if (lowered == "false" || lowered == "0" || lowered == "no" || lowered == "off") return false;
    return std::nullopt;
}

std::optional<double> RemoteConfigValue::TryDouble() const {
    const std::string_view text = WithoutPlusSign(_text);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::int64_t RemoteConfigValue::AsInt64() const {
    if (const auto value = TryInt64()) return *value;
    throw ConfigValueError("not a 64-bit integer: \"" + _text + "\"");
}

bool RemoteConfigValue::AsBool() const {
    if (const auto value = TryBool()) return *value;
    throw ConfigValueError("not a boolean: \"" + _text + "\"");
}

double RemoteConfigValue::AsDouble() const {
    if (const auto value = TryDouble()) return *value;
    throw ConfigValueError("not a number: \"" + _text + "\"");
}

}  // namespace platform
