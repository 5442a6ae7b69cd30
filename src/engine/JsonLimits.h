#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bounds for every JSON text the game reads from outside (stored records, remote configuration,
// patterns, skeletons, level templates, stroke logs). The JSON library builds, copies and writes
// values recursively, so a text nested tens of thousands of levels deep would exhaust the stack
// long after parsing; the depth is therefore measured by a flat scan before the library sees the
// text. Limits are documented in docs/limits.md.
class JsonLimits {
public:
    // Deepest nesting of arrays and objects accepted; the game's own files stay below 12.
    static constexpr std::size_t MAX_DEPTH = 64;
    // Largest text accepted when a reader names no smaller bound.
    static constexpr std::size_t MAX_BYTES = 16u * 1024u * 1024u;

    struct Bounds {
        std::size_t maxBytes = MAX_BYTES;
        std::size_t maxDepth = MAX_DEPTH;
    };

    // Nothing when `text` is within `bounds`; otherwise why not ("nested deeper than 64 levels").
    // Does not validate the JSON itself: that is the parser's job once the bounds hold.
    static std::optional<std::string> Violation(std::string_view text, Bounds bounds);
    static std::optional<std::string> Violation(std::string_view text) { return Violation(text, Bounds{}); }

    // True when `text` may be handed to the parser; otherwise `error` is "<what>: <why>".
    static bool Accept(std::string_view text, std::string_view what, std::string& error, Bounds bounds);
    static bool Accept(std::string_view text, std::string_view what, std::string& error) {
        return Accept(text, what, error, Bounds{});
    }

    // The whole content of `file` when it is a regular file of at most `maxBytes`; otherwise
    // nothing, with `error` = "<file>: <why>". Never blocks on a FIFO or device and never reads
    // more than `maxBytes` + 1 bytes, whatever sits behind the name.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error,
                                               std::size_t maxBytes = MAX_BYTES);
};

}  // namespace engine
