#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Loads assets by resource path ("Audios/BG", "Prefabs/IconGem", "patterns/PatternCircle"),
// always inside the asset root. A path is refused, with a log line naming it, when it is absolute,
// contains "..", or has characters outside [A-Za-z0-9_/.-]; a missing asset is "not found" for the
// caller to handle, never a crash.
class Resources {
public:
    static bool IsSafeResourcePath(std::string_view path);
    // Scene names and level ids become file names, so they are held to [A-Za-z0-9_]+.
    static bool IsSafeName(std::string_view name);

    // The file for `path` under the asset root, trying `path` as given and then with each of the
    // extensions (".json", ".wav", ...). Logs and returns nothing when refused or absent.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions = {});
    // The text of the asset, or nothing when refused, absent or unreadable.
    static std::optional<std::string> LoadText(std::string_view path,
                                               std::initializer_list<std::string_view> extensions = {".json", ".txt"});
};

// Reads a whole file; nothing when it cannot be opened.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

}  // namespace engine
