/*
 * Turns a resource path into a file under the asset root and reads it. Find checks the spelling of
 * the path first, then tries the bare path and each extension through InsideAssetRoot, which
 * checks where the file really lies once links are resolved. LoadText runs Find and passes the
 * result to ReadFileText. Failures come back as an empty optional, with log lines for refused,
 * missing or unreadable text assets.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {

bool Resources::IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (char c : path) {
        bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '/' || c == '.' || c == '-';
        if (!allowed) return false;
    }
    // Refuse any ".." component, and "." components that only obscure the path.
    std::size_t start = 0;
    // The bound includes path.size() so that a trailing slash yields one last empty part:
    // "Audios/" reaches start = 7 and is refused, as is the doubled slash in "a//b".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == ".." || part == "." || part.empty()) return false;
        start = end + 1;
    }
    return true;
}

bool Resources::IsSafeName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        // Neither '.' nor '/' is allowed, so a name cannot bring its own extension or directory.
        bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed) return false;
    }
    return true;
}

namespace {

// `candidate` resolved through every link on its way, when that is a regular file inside the
// resolved asset root. A link leading out of the root (to /etc/passwd, say) is refused, whatever
// the resource path looked like.
std::optional<std::filesystem::path> InsideAssetRoot(const std::filesystem::path& candidate) {
    // With an error code, a failed lookup becomes an empty result instead of an exception.
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) return std::nullopt;
    const std::filesystem::path file = std::filesystem::canonical(candidate, error);
    if (error) return std::nullopt;
    const std::filesystem::path root = std::filesystem::canonical(Paths::AssetRoot(), error);
    if (error) return std::nullopt;
    // Compares whole path components, not characters, so a root "/data/assets" does not match
    // "/data/assets2/x". The file is inside only when the root is used up and something of the
    // file is left.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end() || fileAt == file.end()) {
        Log::Error("Refused resource " + candidate.string() + ": it leads out of the asset root to " + file.string());
        return std::nullopt;
    }
    return file;
}

}  // namespace

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    if (!IsSafeResourcePath(path)) {
        Log::Error("Refused resource path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    const std::filesystem::path base = Paths::AssetRoot() / std::filesystem::path(path);
    // The path as given wins over the extensions, which are tried in the caller's order.
    if (auto file = InsideAssetRoot(base)) return file;
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = base;
        // += adds to the file name without a separator; /= would make the extension a directory
        // entry.
        candidate += std::string(extension);
        if (auto file = InsideAssetRoot(candidate)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) {
    auto file = Find(path, extensions);
    if (!file) {
        // Find has already logged a path refused for its spelling, so only the others are reported
        // here.
        if (IsSafeResourcePath(path)) Log::Error("Resource not found: " + std::string(path));
        return std::nullopt;
    }
    auto text = ReadFileText(*file);
    if (!text) Log::Error("Resource unreadable: " + file->string());
    return text;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    // An empty file gives an empty string, which differs from the empty optional of a file that
    // cannot be opened.
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
