#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

namespace test {

// Makes this process's writes fail past `bytes` of any file, as on a full disk (EFBIG instead of
// the signal that would end the process), until scope end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        _savedHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        ::signal(SIGXFSZ, _savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _saved{};
    sighandler_t _savedHandler = SIG_DFL;
};

}  // namespace test
