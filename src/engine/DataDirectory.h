#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Makes the data directory when it is missing (readable by its owner only) and checks that it is
// this user's: a directory owned by the user running the game that no other user may write to.
// A directory others can write to lets them plant links or files among the player's data (the
// log and analytics would be appended to whatever a link names). False, with the reason in
// `why`, when the directory cannot be used.
bool PrepareDataDirectory(const std::filesystem::path& dir, std::string& why);

// What may stand behind a data file's name besides a regular file.
enum class DataFileStreams {
    // Nothing else (a writer on the frame thread must never wait for a reader).
    Refuse,
    // A FIFO or device, for a writer on a thread of its own: a reader may follow the lines there.
    Allow,
};

// Opens `file` (in a data directory) for appending, creating it readable by its owner only. Never
// follows a symbolic link; a FIFO, device or directory behind the name is refused unless
// `streams` allows them (a directory never). The descriptor, or -1 with the reason in `why`.
int OpenDataFileForAppend(const std::filesystem::path& file, std::string& why,
                          DataFileStreams streams = DataFileStreams::Refuse);

// Writes all of `bytes` to `fd`, resuming after interruptions and short writes. False, with the
// reason in `why`, when the file takes no more (a full disk, an I/O error).
bool WriteAll(int fd, std::string_view bytes, std::string& why);

}  // namespace engine
