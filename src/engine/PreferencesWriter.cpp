/*
 * Writes texts on a background thread started by the first `Submit`. One slot holds the newest
 * waiting text, and the counters `_submitted` and `_done` tell which texts a finished write
 * covers. `_mutex` guards them and is released during disk work, so `Submit` does not wait for the
 * disk.
 */
#include "engine/PreferencesWriter.h"

#include "engine/AtomicFile.h"

namespace engine {

PreferencesWriter::PreferencesWriter(std::filesystem::path file, std::optional<std::string> onDisk)
    : _file(std::move(file)), _onDisk(std::move(onDisk)) {}

PreferencesWriter::~PreferencesWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

std::uint64_t PreferencesWriter::Submit(std::string text) {
    std::uint64_t number = 0;
    {
        std::lock_guard lock(_mutex);
        // Replaces a text not yet taken: if 2 and 3 arrive while 1 is being written, 2 is skipped
        // and `_done` goes from 1 to 3, which also releases a wait for 2.
        _waiting = std::move(text);
        number = ++_submitted;
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
    return number;
}

bool PreferencesWriter::WaitFor(std::uint64_t number) {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [&] { return _done >= number; });
    return _lastWriteOk;
}

void PreferencesWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || _waiting.has_value(); });
        if (!_waiting) return;  // stopping, and everything handed over is written
        std::string text = std::move(*_waiting);
        _waiting.reset();
        const std::uint64_t number = _submitted;
        lock.unlock();
        const bool ok = Write(text);
        lock.lock();
        _lastWriteOk = ok;
        _done = number;
        _finished.notify_all();
    }
}

bool PreferencesWriter::Write(const std::string& text) {
    // Skipping identical text also keeps the previous copy from becoming a duplicate of the
    // current one.
    if (_onDisk == text) return true;
    // The generation on disk becomes the previous copy first, so a kill between the two writes
    // still leaves two good generations.
    if (_onDisk && !WriteFileAtomically(PreviousFile(), *_onDisk)) return false;
    if (!WriteFileAtomically(_file, text)) return false;
    _onDisk = text;
    return true;
}

}  // namespace engine
