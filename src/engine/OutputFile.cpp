/*
 * Checks that the target is a regular file or a free name in an existing folder, then passes the
 * contents to ReplaceFileAtomically; each refusal logs its reason and returns false.
 */
#include "engine/OutputFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace engine {
namespace {

bool Refuse(const std::filesystem::path& path, const std::string& reason) {
    Log::Error("Cannot write " + path.string() + ": " + reason);
    return false;
}

}  // namespace

bool WriteOutputFile(const std::filesystem::path& path, std::string_view contents) {
    if (path.empty() || !path.has_filename()) return Refuse(path, "not a file name");
    struct stat info {};
    // lstat examines the name itself, where stat would follow a link. ENOENT is the one error let
    // through, since a new file is a normal target.
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) return Refuse(path, "it is a symbolic link; name the file itself");
        if (!S_ISREG(info.st_mode)) return Refuse(path, "it exists and is not a regular file");
    } else if (errno != ENOENT) {
        return Refuse(path, std::strerror(errno));
    }
    // A bare file name has an empty parent path, so the folder becomes ".".
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return Refuse(path, "the folder " + folder.string() + " does not exist");
    return ReplaceFileAtomically(path, contents);
}

}  // namespace engine
