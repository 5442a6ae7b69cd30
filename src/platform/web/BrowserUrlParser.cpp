#include "platform/UrlParser.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

// "scheme\nhost" from the browser's own URL parser (the one fetch uses), in memory the caller
// frees; null when the text is no absolute address. Pages and workers both have URL.
EM_JS(char*, BrowserParseUrl, (const char* text), {
    var parsed;
    try {
        parsed = new URL(UTF8ToString(text));
    } catch (error) {
        return 0;
    }
    // The protocol ends with its colon: "https:".
    var parts = parsed.protocol.slice(0, -1) + '\n' + parsed.hostname;
    var size = lengthBytesUTF8(parts) + 1;
    var memory = _malloc(size);
    stringToUTF8(parts, memory, size);
    return memory;
});

struct Free {
    void operator()(char* memory) const { std::free(memory); }
};

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view url, bool anyScheme) {
    std::unique_ptr<char, Free> parsed(BrowserParseUrl(std::string(url).c_str()));
    if (!parsed) return std::nullopt;
    const std::string parts(parsed.get());
    const std::size_t newline = parts.find('\n');
    UrlParts result{parts.substr(0, newline), newline == std::string::npos ? "" : parts.substr(newline + 1)};
    // The browser's parser lowers the scheme itself; fetch reaches only http(s) (and a few
    // schemes of the page's own, which the game never asks for).
    if (!anyScheme && result.scheme != "http" && result.scheme != "https") return std::nullopt;
    return result;
}

}  // namespace platform
