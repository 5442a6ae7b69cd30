/*
 * Writes a file by filling a temporary beside it and renaming that over the target, and clears
 * away temporaries left by dead processes. Both halves depend on one naming scheme, the target's
 * name followed by ".tmp." and the writer's process id. The write steps run in a fixed order of
 * write, flush, close and rename; a failure in any of them removes the temporary and is logged.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <signal.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

bool Fail(const std::filesystem::path& path, const char* step, int error) {
    Log::Error("Cannot write " + path.string() + " (" + step + "): " + std::strerror(error));
    return false;
}

// Undoes a half-done write; the cause is taken first, as close and unlink may change errno.
bool Abandon(int fd, const std::string& temporary, const std::filesystem::path& path, const char* step) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    return Fail(path, step, error);
}

// Must match the name built in ReplaceFileAtomically, or leftovers would no longer be recognised.
std::string TemporaryPrefix(const std::filesystem::path& path) { return path.filename().string() + ".tmp."; }

// The writer's process id in a temporary's name, or nothing for any other name.
std::optional<pid_t> TemporaryOwner(const std::string& name, const std::string& prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    long long pid = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The whole remainder must be a positive number: ".tmp.123" yields 123, while ".tmp.12x" stops
    // at the x and is refused. Zero and negative values are refused because kill would take them
    // for process groups.
    if (digits.empty() || result.ec != std::errc{} || result.ptr != digits.data() + digits.size() || pid <= 0 ||
        pid > std::numeric_limits<pid_t>::max()) {
        return std::nullopt;
    }
    return static_cast<pid_t>(pid);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::error_code error;
    // An error here is not examined; if the folder is still missing, opening the temporary fails
    // and is logged.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    return ReplaceFileAtomically(path, contents);
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    // The temporary shares the target's folder because rename cannot cross file systems. The
    // process id keeps two processes from writing into the same one.
    std::string temporary = path.string() + ".tmp." + std::to_string(::getpid());
    // Never through a link planted on the temporary name.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(path, "open", errno);

    const char* data = contents.data();
    std::size_t left = contents.size();
    // write may accept fewer bytes than asked, so the loop continues from where it stopped. Empty
    // contents skip it and produce an empty file.
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return Abandon(fd, temporary, path, "write");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (::fsync(fd) != 0) return Abandon(fd, temporary, path, "fsync");
    // The descriptor is not closed a second time after a failed close, as its number may already
    // belong to another file; hence the -1.
    if (::close(fd) != 0) return Abandon(-1, temporary, path, "close");
    if (::rename(temporary.c_str(), path.c_str()) != 0) return Abandon(-1, temporary, path, "rename");
    // Make the rename itself durable.
    if (path.has_parent_path()) {
        // Failing to open or flush the folder does not change the result, since the new file is
        // already in place.
        int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

int RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = TemporaryPrefix(path);
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // A folder that is missing or cannot be read counts as nothing to remove.
    if (error) return 0;
    int removed = 0;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        const std::string name = entry.path().filename().string();
        const auto owner = TemporaryOwner(name, prefix);
        if (!owner) continue;
        // A live process other than this one may be writing it right now.
        const bool ownerGone = *owner == ::getpid() || (::kill(*owner, 0) != 0 && errno == ESRCH);
        // Signal 0 delivers nothing and just tests for the process. A refusal for lack of
        // permission means it exists, so its file stays. This process's own id counts as stale, so
        // the cleanup must not overlap a write of the same path here.
        if (!ownerGone) continue;
        // unlink leaves directories alone: only files are ever written under these names.
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    if (removed > 0) Log::Info("Removed " + std::to_string(removed) + " stale temporary file(s) of " + path.string());
    return removed;
}

}  // namespace engine
