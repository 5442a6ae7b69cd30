/*
 * Screens JSON text by size and bracket depth before a parser sees it, and loads files under a
 * byte cap. Violation measures in one pass without recursion, and Accept puts the source's name in
 * front of its verdict. ReadFile checks only file type and size, so its result still has to go
 * through Accept for the depth limit. No state is kept between calls.
 */
#include "engine/JsonLimits.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string Bytes(std::size_t count) { return std::to_string(count) + " bytes"; }

// Closes the descriptor on every path out of ReadFile.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    // A copy would close the same descriptor twice, perhaps hitting one opened in between.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }

private:
    int _fd;
};

}  // namespace

std::optional<std::string> JsonLimits::Violation(std::string_view text, Bounds bounds) {
    if (text.size() > bounds.maxBytes) {
        return "larger than " + Bytes(bounds.maxBytes) + " (" + Bytes(text.size()) + ")";
    }
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside a string are text and do not count: `["[["]` reaches depth 1. The
        // character after a backslash is passed over, so `\"` does not end the string.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                // With a limit of 64, the 64th open level passes and the 65th is refused.
                if (++depth > bounds.maxDepth) return "nested deeper than " + std::to_string(bounds.maxDepth) + " levels";
                break;
            case ']':
            case '}':
                // Unbalanced closers are the parser's to report; they must not hide deeper nesting.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return std::nullopt;
}

bool JsonLimits::Accept(std::string_view text, std::string_view what, std::string& error, Bounds bounds) {
    auto why = Violation(text, bounds);
    if (!why) return true;
    error = std::string(what) + ": " + *why;
    return false;
}

std::optional<std::string> JsonLimits::ReadFile(const std::filesystem::path& file, std::string& error,
                                                std::size_t maxBytes) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        error = file.string() + ": " + why;
        return std::nullopt;
    };
    // O_NONBLOCK so that opening a FIFO with no writer returns at once instead of waiting for one.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) return fail(std::strerror(errno));
    struct stat info {};
    // Asked of the open descriptor, not the name, so the file checked is the file read even if the
    // name is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return fail("larger than " + Bytes(maxBytes) + " (" + Bytes(static_cast<std::size_t>(info.st_size)) + ")");
    }
    std::string content;
    content.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    // One byte more than the file had, to notice a file that grows while it is read.
    while (filled < content.size()) {
        const ssize_t got = ::read(fd.Get(), content.data() + filled, content.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(std::strerror(errno));
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        if (filled > maxBytes) return fail("larger than " + Bytes(maxBytes) + " (grew while being read)");
        // A full buffer means more may follow, so it doubles, up to `maxBytes` + 1. With a limit
        // of 100 and a file first seen at 10 bytes it goes 11, 22, 44, 88, 101; a 101st byte then
        // fails the check above.
        if (filled == content.size() && filled <= maxBytes) content.resize(std::min(maxBytes + 1, filled * 2));
    }
    content.resize(filled);
    return content;
}

}  // namespace engine
