#include "engine/DataDirectory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool PrepareDataDirectory(const std::filesystem::path& dir, std::string& why) {
    std::error_code error;
    if (dir.has_parent_path()) std::filesystem::create_directories(dir.parent_path(), error);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        why = dir.string() + " cannot be made: " + std::strerror(errno);
        return false;
    }
    // The directory a link leads to is checked, so a data directory moved elsewhere and linked
    // back is fine as long as the place it leads to is the user's own.
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0) {
        why = dir.string() + " cannot be used: " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        why = dir.string() + " is not a folder";
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        why = dir.string() + " belongs to another user (uid " + std::to_string(info.st_uid) + ")";
        return false;
    }
    if ((info.st_mode & S_IWOTH) != 0) {
        why = dir.string() + " can be written by every user; the player's data needs a folder of its own";
        return false;
    }
    return true;
}

int OpenDataFileForAppend(const std::filesystem::path& file, std::string& why, DataFileStreams streams) {
    // O_NONBLOCK: opening a FIFO for writing with no reader fails at once instead of hanging; a
    // writer that allows streams waits for the reader instead.
    const int wait = streams == DataFileStreams::Allow ? 0 : O_NONBLOCK;
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | wait | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        const int error = errno;
        // A FIFO without a reader or a directory fails to open; name what stands there.
        struct stat info {};
        const bool present = ::lstat(file.c_str(), &info) == 0;
        why = error == ELOOP || (present && S_ISLNK(info.st_mode)) ? "a symbolic link"
              : present && !S_ISREG(info.st_mode)                   ? "not a regular file"
                                                                    : std::strerror(error);
        return -1;
    }
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    const bool stream = streams == DataFileStreams::Allow && (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode));
    if (!known || !(S_ISREG(info.st_mode) || stream)) {
        why = "not a regular file";
        ::close(fd);
        return -1;
    }
    // Writes to a regular file never block for long; clear the flag so short writes do not occur.
    ::fcntl(fd, F_SETFL, O_APPEND);
    return fd;
}

bool WriteAll(int fd, std::string_view bytes, std::string& why) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            why = written < 0 ? std::strerror(errno) : "no byte written";
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace engine
