#include "engine/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// The process id the owner wrote into the lock file, or "" when it holds none yet.
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid;
    for (ssize_t i = 0; i < got && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) pid += text[i];
    return pid;
}

}  // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / FILE_NAME;
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (_fd < 0) {
        _why = file.string() + ": " + (errno == ELOOP ? "a symbolic link" : std::strerror(errno));
        return;
    }
    struct stat info {};
    if (::fstat(_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        _why = file.string() + ": not a regular file";
        return;
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            _outcome = Outcome::InUse;
            const std::string holder = HolderOf(_fd);
            _why = holder.empty() ? "another process" : "process " + holder;
        } else {
            _why = file.string() + ": " + std::strerror(errno);
        }
        return;
    }
    _outcome = Outcome::Owned;
    // For the message a second start shows; the lock itself is what counts.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(_fd, 0) != 0 || ::pwrite(_fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock is held all the same; the next start only cannot name this process.
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace engine
