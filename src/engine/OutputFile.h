#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Writes a file a person named for a tool's output (a report, a screenshot, a contact sheet, a
// clip): whole or not at all, through a temporary beside it renamed over it, so a full disk leaves
// no partial file and the failure is reported. Refused before anything is written, with a log
// line: a target that exists and is not a regular file (a device, a FIFO, a folder, a symbolic
// link), and a folder that does not exist (it is never made). False when refused or failed.
bool WriteOutputFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
