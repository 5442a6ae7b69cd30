#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/LineFile.h"

namespace platform {

// Appends text lines to one file on a thread of its own, so that callers on the frame thread
// only pay for a queue push. Lines reach the file in the order they were appended, whole or not at
// all (LineFile). Destruction writes what is still queued.
class JsonLinesWriter {
public:
    explicit JsonLinesWriter(std::filesystem::path path);
    ~JsonLinesWriter();
    JsonLinesWriter(const JsonLinesWriter&) = delete;
    JsonLinesWriter& operator=(const JsonLinesWriter&) = delete;

    // Queues `line` (without its newline). Never blocks on the disk.
    void Append(std::string line);
    // Waits until every line appended before the call is in the file.
    void Flush();

    const std::filesystem::path& Path() const { return _path; }

private:
    void Run();
    void WriteBatch(std::deque<std::string>& batch);

    std::filesystem::path _path;
    LineFile _file;  // used on the writer thread only
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _written;
    std::deque<std::string> _queue;
    std::uint64_t _appended = 0;
    std::uint64_t _done = 0;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace platform
