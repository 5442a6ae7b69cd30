#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Encodes palette-indexed frames as an animated GIF (GIF89a, one global palette, LZW), looping
// forever. Used to make video clips and test fixtures without any outside tool.
class GifWriter {
public:
    struct Frame {
        std::vector<std::uint8_t> pixels;  // width × height palette indices, top row first
        int delayCentiseconds = 10;
    };

    // `palette` holds up to 256 colours as 0xRRGGBB.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint32_t>& palette,
                                            const std::vector<Frame>& frames);
    static bool Write(const std::filesystem::path& file, int width, int height,
                      const std::vector<std::uint32_t>& palette, const std::vector<Frame>& frames);

    // Frames of 0xRRGGBB pixels reduced to one shared palette of at most 256 colours (giflib's
    // median cut over all frames at once, so a colour keeps one entry across the clip). Returns
    // the number of colours used, 0 when nothing was written.
    static int WriteRgb(const std::filesystem::path& file, int width, int height,
                        const std::vector<std::vector<std::uint32_t>>& frames, int delayCentiseconds);
};

}  // namespace engine
