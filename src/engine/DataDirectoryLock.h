#pragma once

#include <filesystem>
#include <string>

namespace engine {

// One game at a time plays from a data directory: two writing the same player data would each
// overwrite the other's progress. The owner holds an exclusive lock on "sketchfill.lock" in the
// directory (with its process id written in it) for as long as this object lives; the kernel
// drops the lock when the process ends in any way, a kill included, so a crashed game never
// blocks the next start.
class DataDirectoryLock {
public:
    static constexpr const char* FILE_NAME = "sketchfill.lock";

    enum class Outcome { Owned, InUse, Failed };

    // Tries to take `dir` (which must exist) without waiting.
    explicit DataDirectoryLock(const std::filesystem::path& dir);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    Outcome Result() const { return _outcome; }
    // What stands in the way, for the player: another game's process id, or why the lock file
    // could not be used.
    const std::string& Why() const { return _why; }

private:
    int _fd = -1;
    Outcome _outcome = Outcome::Failed;
    std::string _why;
};

}  // namespace engine
