#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

// PNG pictures of surfaces: encoded in memory first, so that the file is written in one go
// (WriteOutputFile: whole or not at all, never over a device or FIFO).
class PngFile {
public:
    // The PNG bytes of `surface`; nothing (logged) when it cannot be encoded.
    static std::optional<std::string> Encode(SDL_Surface* surface);
    // Encodes and writes `surface` to `path`; false, with a log line saying why, when it cannot.
    static bool Write(SDL_Surface* surface, const std::filesystem::path& path);
};

}  // namespace engine
