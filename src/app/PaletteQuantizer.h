#pragma once

#include <cstdint>
#include <vector>

namespace app {

// Reduces RGB pictures to one shared palette of at most 256 colours for a GIF: the most frequent
// colours (counted at 5 bits per channel, averaged within each cell) make the palette and every
// pixel takes its nearest entry. Flat art has few colours, so the loss is in the soft edges only.
class PaletteQuantizer {
public:
    static constexpr std::size_t MAX_COLOURS = 256;

    // Counts the pixels of one picture (0xRRGGBB each).
    void Add(const std::vector<std::uint32_t>& pixels);
    // Fixes the palette from everything added; call once, before Map.
    const std::vector<std::uint32_t>& Build();
    // Palette indices for a picture.
    std::vector<std::uint8_t> Map(const std::vector<std::uint32_t>& pixels);

private:
    static int Cell(std::uint32_t rgb);
    std::uint8_t Nearest(std::uint32_t rgb) const;

    struct Bucket {
        std::uint64_t count = 0;
        std::uint64_t r = 0, g = 0, b = 0;
    };
    std::vector<Bucket> _buckets = std::vector<Bucket>(1 << 15);
    std::vector<std::uint32_t> _palette;
    std::vector<int> _cellIndex = std::vector<int>(1 << 15, -1);
};

}  // namespace app
