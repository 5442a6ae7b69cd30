#include "platform/UrlCheck.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool IsSchemeChar(char c, bool first) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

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

}  // namespace

std::string UrlScheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!IsSchemeChar(url[i], i == 0)) return {};
        scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(url[i]))));
    }
    return scheme;
}

bool IsHttpUrl(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    if (scheme != "http" && scheme != "https") return false;
    if (HasUnsafeCharacter(url)) return false;
    const std::string_view rest = url.substr(scheme.size() + 1);
    if (rest.substr(0, 2) != "//") return false;
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    // The host part after any user info must not be empty.
    const auto at = authority.rfind('@');
    const std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !hostPort.empty() && hostPort.front() != ':';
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
