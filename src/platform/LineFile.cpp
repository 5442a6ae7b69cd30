#include "platform/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/DataDirectory.h"
#include "engine/Log.h"

namespace platform {
namespace {

std::string Reason(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// The length of the file's whole lines: up to and including its last newline (0 without one).
off_t WholeLinesLength(int fd, off_t size) {
    char buffer[4096];
    off_t end = size;
    while (end > 0) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof buffer));
        const ssize_t read = ::pread(fd, buffer, static_cast<std::size_t>(end - start), start);
        if (read <= 0) return size;  // unreadable: leave the file as it is
        for (ssize_t i = read; i-- > 0;) {
            if (buffer[i] == '\n') return start + i + 1;
        }
        end = start;
    }
    return 0;
}

// The same for the file at `path` that `appending` describes, opened once more to read it: the
// appending descriptor is write-only, as a FIFO opened for reading too would swallow its lines.
off_t WholeLinesLength(const std::filesystem::path& path, const struct stat& appending, off_t size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return size;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_ino != appending.st_ino || info.st_dev != appending.st_dev) {
        ::close(fd);
        return size;  // not the same file any more: leave it alone
    }
    const off_t whole = WholeLinesLength(fd, size);
    ::close(fd);
    return whole;
}

}  // namespace

LineFile::LineFile(std::filesystem::path path) : _path(std::move(path)) {}

std::size_t LineFile::Append(const std::deque<std::string>& lines, std::string& error) {
    if (lines.empty()) return 0;
    // On the writer's own thread a FIFO may block: a reader can follow the lines there.
    const int fd = engine::OpenDataFileForAppend(_path, error, engine::DataFileStreams::Allow);
    if (fd < 0) return 0;
    struct stat info {};
    const bool cuttable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    off_t start = 0;
    if (cuttable) {
        start = info.st_size;
        if (!_tailChecked && start > 0) {
            const off_t whole = WholeLinesLength(_path, info, start);
            if (whole < start && ::ftruncate(fd, whole) == 0) {
                engine::Log::Info("Removed a torn last line (" + std::to_string(start - whole) + " bytes) from " + _path.string());
                start = whole;
            }
        }
        _tailChecked = true;
    }

    std::string text;
    for (const std::string& line : lines) (text += line) += '\n';
    std::size_t written = text.size();
    if (!engine::WriteAll(fd, text, error)) {
        // How far the write got is where the file ends now (nothing is known of a stream).
        written = 0;
        if (cuttable && ::fstat(fd, &info) == 0 && info.st_size > start) {
            written = std::min(text.size(), static_cast<std::size_t>(info.st_size - start));
        }
    }
    // Whole lines only: what went in of the line that did not fit is cut away again.
    std::size_t whole = text.size();
    if (written < text.size()) {
        const std::size_t lastNewline = written == 0 ? std::string::npos : text.rfind('\n', written - 1);
        whole = lastNewline == std::string::npos ? 0 : lastNewline + 1;
        if (cuttable && ::ftruncate(fd, start + static_cast<off_t>(whole)) != 0) {
            // Left torn; the next append removes it.
            error += "; " + Reason("cutting back the torn line");
            _tailChecked = false;
        }
    }
    if (::close(fd) != 0 && error.empty()) error = Reason("close");
    return static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(whole), '\n'));
}

}  // namespace platform
