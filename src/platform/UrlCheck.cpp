/*
 * Checks addresses and package identifiers taken as text. The two address checks turn down blanks
 * and control characters first and only then ask ParseUrl, so a parser that trims or drops such
 * characters cannot hide them.
 */
#include "platform/UrlCheck.h"

#include <algorithm>
#include <cctype>

#include "platform/UrlParser.h"

namespace platform {
namespace {

bool HasUnsafeCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as a control
        // character without the cast.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool IsWordChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    // The 0x80 limit keeps the answer to ASCII whatever the C locale says.
    return u < 0x80 && (std::isalnum(u) || c == '_');
}

}  // namespace

std::string UrlScheme(std::string_view url) {
    if (HasUnsafeCharacter(url)) return {};
    const auto parts = ParseUrl(url, true);
    return parts ? parts->scheme : std::string();
}

bool IsHttpUrl(std::string_view url) {
    if (HasUnsafeCharacter(url)) return false;
    const auto parts = ParseUrl(url, false);
    return parts && (parts->scheme == "http" || parts->scheme == "https") && !parts->host.empty();
}

std::string PrintableForLog(std::string_view text) {
    std::string printable(text);
    for (char& c : printable) {
        const auto u = static_cast<unsigned char>(c);
        // Unlike the address check, this keeps spaces.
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
        // After a trailing dot, start equals the length and the next segment is empty, so
        // "com.game." is refused while "com.game" counts two.
        start = dot + 1;
    }
    return segments >= 2;
}

}  // namespace platform
