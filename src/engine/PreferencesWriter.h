#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// Writes the generations of a preference file on a thread of its own, in the order they are
// handed over, so that the frame thread never waits on the disk. Each write keeps two
// generations: the one on disk first becomes the previous copy ("<file>.prev"), then the new one
// replaces the file, each atomically, so a kill at any moment leaves the newest completed
// generation or the one in flight, never a torn file.
//
// A generation still waiting when a newer one arrives is dropped: the newer one holds all of it,
// so a slow disk costs writes, never changes. A generation equal to the one on disk is not written.
class PreferencesWriter {
public:
    // `onDisk`: the text the file holds now (nothing when there is no usable file).
    PreferencesWriter(std::filesystem::path file, std::optional<std::string> onDisk);
    // Writes the waiting generation, if any, then stops the thread.
    ~PreferencesWriter();
    PreferencesWriter(const PreferencesWriter&) = delete;
    PreferencesWriter& operator=(const PreferencesWriter&) = delete;

    // Hands `text` over as the next generation and returns its number at once.
    std::uint64_t Submit(std::string text);
    // Waits until generation `number` or a newer one has been written (or has failed). True when
    // the last write attempted succeeded.
    bool WaitFor(std::uint64_t number);

    std::filesystem::path PreviousFile() const { return _file.string() + ".prev"; }

private:
    void Run();
    // On the writer thread.
    bool Write(const std::string& text);

    const std::filesystem::path _file;
    // The text in the file; only the writer thread touches it once the thread runs.
    std::optional<std::string> _onDisk;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    std::optional<std::string> _waiting;
    std::uint64_t _submitted = 0;
    std::uint64_t _done = 0;
    bool _lastWriteOk = true;
    bool _stopping = false;
    // Started with the first generation: a store that is only read needs no thread.
    std::thread _thread;
};

}  // namespace engine
