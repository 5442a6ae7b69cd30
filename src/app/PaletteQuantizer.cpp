/*
 * Counts colours in a table of coarse cells, turns the fullest cells into a palette, and then maps
 * pixels to palette indices. Add may run for many pictures, then Build, then Map. That order
 * matters because Map caches an index per cell across pictures and Build does not clear the cache.
 */
#include "app/PaletteQuantizer.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace app {

int PaletteQuantizer::Cell(std::uint32_t rgb) {
    // Keeps the top five bits of each channel: 0xFF8000 gives 31, 16 and 0, so cell 31 * 1024 + 16
    // * 32 = 32256, within the table's 32768.
    return static_cast<int>(((rgb >> 19) & 0x1f) << 10 | ((rgb >> 11) & 0x1f) << 5 | ((rgb >> 3) & 0x1f));
}

void PaletteQuantizer::Add(const std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t rgb : pixels) {
        Bucket& bucket = _buckets[static_cast<std::size_t>(Cell(rgb))];
        ++bucket.count;
        bucket.r += (rgb >> 16) & 0xff;
        bucket.g += (rgb >> 8) & 0xff;
        bucket.b += rgb & 0xff;
    }
}

const std::vector<std::uint32_t>& PaletteQuantizer::Build() {
    std::vector<int> cells(_buckets.size());
    std::iota(cells.begin(), cells.end(), 0);
    // The stable sort leaves equally frequent cells in cell order, so equal input gives an equal
    // palette.
    std::stable_sort(cells.begin(), cells.end(),
                     [this](int a, int b) { return _buckets[static_cast<std::size_t>(a)].count > _buckets[static_cast<std::size_t>(b)].count; });
    _palette.clear();
    for (int cell : cells) {
        const Bucket& bucket = _buckets[static_cast<std::size_t>(cell)];
        // Counts are descending, so the first empty cell means the rest are empty too.
        if (bucket.count == 0 || _palette.size() == MAX_COLOURS) break;
        // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives 3.
        const auto mean = [&](std::uint64_t sum) { return static_cast<std::uint32_t>((sum + bucket.count / 2) / bucket.count); };
        _palette.push_back(mean(bucket.r) << 16 | mean(bucket.g) << 8 | mean(bucket.b));
    }
    // Nearest returns 0 at the least, so that index must exist even when nothing was added.
    if (_palette.empty()) _palette.push_back(0);
    return _palette;
}

std::uint8_t PaletteQuantizer::Nearest(std::uint32_t rgb) const {
    const int r = static_cast<int>((rgb >> 16) & 0xff), g = static_cast<int>((rgb >> 8) & 0xff), b = static_cast<int>(rgb & 0xff);
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < _palette.size(); ++i) {
        const int dr = r - static_cast<int>((_palette[i] >> 16) & 0xff);
        const int dg = g - static_cast<int>((_palette[i] >> 8) & 0xff);
        const int db = b - static_cast<int>(_palette[i] & 0xff);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // On a tie the earlier entry wins, which is the more frequent colour.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return static_cast<std::uint8_t>(best);
}

std::vector<std::uint8_t> PaletteQuantizer::Map(const std::vector<std::uint32_t>& pixels) {
    std::vector<std::uint8_t> indices;
    indices.reserve(pixels.size());
    for (std::uint32_t rgb : pixels) {
        int& cached = _cellIndex[static_cast<std::size_t>(Cell(rgb))];
        // The first pixel met in a cell chooses the index for all later pixels of that cell.
        if (cached < 0) cached = Nearest(rgb);
        indices.push_back(static_cast<std::uint8_t>(cached));
    }
    return indices;
}

}  // namespace app
