#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces `path` with `contents` so that a crash at any moment leaves either the old file or the
// new one, never a torn mix: write a temporary file beside it, flush it to disk, then rename it
// over the target. Returns false (and logs why) when any step fails; the old file is then intact.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);
// The same into a folder that must exist already (it is never made).
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Removes the temporary files that writes of `path` by earlier, killed runs left beside it
// ("<name>.tmp.<pid>" whose process no longer runs, or this process's own). Returns how many.
int RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine
