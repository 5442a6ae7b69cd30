/*
 * Moves text lines from any calling thread to one writer thread through a queue guarded by a
 * mutex. The writer takes the whole queue at once and writes it unlocked, so callers don't wait
 * for the disk. Two running counts, lines queued and lines dealt with, let a flush know when to
 * return.
 */
#include "platform/JsonLinesWriter.h"

#include "engine/Log.h"

namespace platform {

JsonLinesWriter::JsonLinesWriter(std::filesystem::path path) : _path(std::move(path)), _file(_path), _thread([this] { Run(); }) {}

JsonLinesWriter::~JsonLinesWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void JsonLinesWriter::Append(std::string line) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(line));
        ++_appended;
    }
    _wake.notify_one();
}

void JsonLinesWriter::Flush() {
    std::unique_lock lock(_mutex);
    // With 5 lines queued so far and 3 dealt with, this waits for the count to reach 5; lines
    // appended meanwhile don't raise the target.
    const std::uint64_t target = _appended;
    _written.wait(lock, [&] { return _done >= target; });
}

void JsonLinesWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // Stopping alone doesn't end the loop: lines still queued get one more batch first.
        if (_queue.empty() && _stopping) return;
        std::deque<std::string> batch;
        batch.swap(_queue);
        lock.unlock();
        WriteBatch(batch);
        lock.lock();
        // Counts lines that failed to store too, or a write error would leave Flush waiting
        // forever.
        _done += batch.size();
        _written.notify_all();
    }
}

void JsonLinesWriter::WriteBatch(std::deque<std::string>& batch) {
    std::error_code ignored;
    std::filesystem::create_directories(_path.parent_path(), ignored);
    std::string error;
    const std::size_t stored = _file.Append(batch, error);
    if (stored < batch.size()) {
        engine::Log::Error("Could not append " + std::to_string(batch.size() - stored) + " of " + std::to_string(batch.size()) +
                           " line(s) to " + _path.string() + ": " + error);
    }
}

}  // namespace platform
