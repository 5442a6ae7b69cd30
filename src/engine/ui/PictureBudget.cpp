/*
 * Checks an encoded bitmap against the budget without decoding it. The file size is tested first,
 * then the width and height read from a PNG or JPEG header. The result is a reason for refusal, or
 * nothing when no bound is found broken.
 */
#include "engine/ui/PictureBudget.h"

#include <cstdint>

namespace engine {

namespace {

// Callers check the range first. At most four bytes fit the result; bytes 01 00 give 256.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Width and height from a PNG's header chunk.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(std::string_view bytes) {
    constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
    // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4).
    if (bytes.size() < 24 || bytes.substr(0, 8) != SIGNATURE || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return std::pair{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

// Width and height from a JPEG's first start-of-frame segment.
std::optional<std::pair<std::uint32_t, std::uint32_t>> JpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    // The furthest byte read is `at + 8`, the low byte of the width.
    while (at + 9 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        // C4, C8 and CC lie inside the range but do not start a frame.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return std::pair{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        // The segment length counts its own two bytes but not the marker's two: from 2, a length
        // of 16 leads to 20. Even a length of 0 moves forward, so the loop ends.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PictureBudget::BitmapViolation(std::string_view bytes) {
    if (bytes.size() > BITMAP_FILE_BYTES) {
        return "larger than " + std::to_string(BITMAP_FILE_BYTES) + " bytes (" + std::to_string(bytes.size()) + " bytes)";
    }
    auto size = PngSize(bytes);
    if (!size) size = JpegSize(bytes);
    if (!size) return std::nullopt;
    const auto [width, height] = *size;
    // Both bounds are needed: 4096x4096 passes the side limit, but its 16777216 pixels exceed the
    // 8388608 allowed.
    if (width > static_cast<std::uint32_t>(RASTER_SIDE) || height > static_cast<std::uint32_t>(RASTER_SIDE) ||
        static_cast<long long>(width) * height > RASTER_PIXELS) {
        return "declares " + std::to_string(width) + "x" + std::to_string(height) + " pixels, more than the " +
               std::to_string(RASTER_SIDE) + " a side and " + std::to_string(RASTER_PIXELS) + " in all a picture may have";
    }
    return std::nullopt;
}

}  // namespace engine
