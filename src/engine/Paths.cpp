#include "engine/Paths.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace engine {
namespace {

struct PathOverrides {
    std::mutex mutex;
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> cache;
    std::optional<std::filesystem::path> assets;
};

PathOverrides& Overrides() {
    static PathOverrides overrides;
    return overrides;
}

// "$variable/sketchfill" when the variable names an absolute folder, else
// "$HOME/<fallbackUnderHome>/sketchfill"; empty without either. A shared folder such as /tmp is
// never chosen: other users could read the player's files there, or plant links among them.
std::filesystem::path XdgDir(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return std::filesystem::path(value) / "sketchfill";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return {};
    return std::filesystem::path(home) / fallbackUnderHome / "sketchfill";
}

std::filesystem::path DefaultAssetRoot() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::filesystem::path next = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(next, error)) return next;
    }
    return std::filesystem::current_path(error) / "assets";
}

}  // namespace

std::filesystem::path Paths::DataDir() {
    std::lock_guard lock(Overrides().mutex);
    return Overrides().data.value_or(XdgDir("XDG_DATA_HOME", ".local/share"));
}

std::filesystem::path Paths::CacheDir() {
    std::lock_guard lock(Overrides().mutex);
    if (Overrides().cache) return *Overrides().cache;
    std::filesystem::path cache = XdgDir("XDG_CACHE_HOME", ".cache");
    if (!cache.empty()) return cache;
    // Without a home the pictures are kept with the rest of the player's files, if there is a place for them.
    const std::filesystem::path data = Overrides().data.value_or(XdgDir("XDG_DATA_HOME", ".local/share"));
    return data.empty() ? data : data / "cache";
}

std::filesystem::path Paths::AssetRoot() {
    std::lock_guard lock(Overrides().mutex);
    if (Overrides().assets) return *Overrides().assets;
    return DefaultAssetRoot();
}

void Paths::SetDataDir(const std::filesystem::path& dir) {
    std::lock_guard lock(Overrides().mutex);
    Overrides().data = dir;
}

void Paths::SetCacheDir(const std::filesystem::path& dir) {
    std::lock_guard lock(Overrides().mutex);
    Overrides().cache = dir;
}

void Paths::SetAssetRoot(const std::filesystem::path& dir) {
    std::lock_guard lock(Overrides().mutex);
    Overrides().assets = dir;
}

void Paths::Reset() {
    std::lock_guard lock(Overrides().mutex);
    Overrides().data.reset();
    Overrides().cache.reset();
    Overrides().assets.reset();
}

}  // namespace engine
