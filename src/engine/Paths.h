#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps its files. The data directory holds prefs.json, sketchfill.log and the
// analytics outlets; the cache directory holds downloaded pictures; the asset root holds levels,
// patterns, art and sounds.
class Paths {
public:
    // $XDG_DATA_HOME/sketchfill, else ~/.local/share/sketchfill, unless overridden; empty when
    // neither variable is set (the game then refuses to start rather than use a shared folder).
    static std::filesystem::path DataDir();
    // $XDG_CACHE_HOME/sketchfill, else ~/.cache/sketchfill, else `cache` in the data directory,
    // unless overridden; empty when there is no data directory either.
    static std::filesystem::path CacheDir();
    // `assets/` next to the running binary, else ./assets, unless overridden.
    static std::filesystem::path AssetRoot();

    static void SetDataDir(const std::filesystem::path& dir);
    static void SetCacheDir(const std::filesystem::path& dir);
    static void SetAssetRoot(const std::filesystem::path& dir);
    // Forgets every override (tests).
    static void Reset();
};

}  // namespace engine
