#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

namespace platform {

// A file of text lines that only ever grows by whole lines. Lines are appended in one write; when
// the disk fills (or any write fails) part-way, the file is cut back to the end of the last line
// that went in whole, so a torn line can never be glued to the next one. A torn last line left by
// an earlier run (killed mid-write, or a cut that itself failed) is removed before the first
// append. Files that cannot be cut (a FIFO) are written as they are.
class LineFile {
public:
    explicit LineFile(std::filesystem::path path);

    // Appends each of `lines` (without its newline). Returns how many went in whole, counted from
    // the first; on a shortfall `error` says why.
    std::size_t Append(const std::deque<std::string>& lines, std::string& error);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    bool _tailChecked = false;
};

}  // namespace platform
