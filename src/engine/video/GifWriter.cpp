/*
 * Turns frames into GIF bytes in memory with giflib, then hands the finished bytes to the output
 * file helper. The path for true-colour input is WriteRgb, which reduces the colours, then Write,
 * then Encode, which opens a giflib handle on a byte vector and lets EncodeInto emit the stream.
 * An empty vector is the failure mark between Encode and Write, so a partly encoded clip never
 * reaches the file.
 */
#include "engine/video/GifWriter.h"

#include <gif_lib.h>

#include <array>
#include <memory>

#include "engine/OutputFile.h"

namespace engine {
namespace {

// giflib's output callback. UserData is the vector given to EGifOpen, and the full length must be
// returned because giflib takes a smaller count as a write error.
int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

// The map is allocated by giflib, so it has to go back through giflib's own free function.
struct MapObjectFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// giflib reports every failure through the return value; the first one ends the encoding.
bool EncodeInto(GifFileType* gif, int width, int height, ColorMapObject* colours,
                const std::vector<GifWriter::Frame>& frames) {
    // The version has to be chosen before the screen descriptor, since that call writes the file
    // header.
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, width, height, 8, 0, colours) != GIF_OK) return false;
    // The application extension that makes players loop forever.
    static const std::array<GifByteType, 3> LOOP_FOREVER = {0x01, 0x00, 0x00};
    // The four calls form one extension and must stay in this order. The length 11 is the
    // 8-character application name plus the 3-character code.
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") != GIF_OK ||
        EGifPutExtensionBlock(gif, static_cast<int>(LOOP_FOREVER.size()), LOOP_FOREVER.data()) != GIF_OK ||
        EGifPutExtensionTrailer(gif) != GIF_OK) {
        return false;
    }
    for (const GifWriter::Frame& frame : frames) {
        // EGifPutLine below reads width × height bytes from the frame, so a frame of another size
        // ends the encoding.
        if (frame.pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return false;
        GraphicsControlBlock control{};
        // Each frame covers the whole canvas with no transparent colour, so the old picture can
        // stay until it is painted over.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = frame.delayCentiseconds;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        std::array<GifByteType, 4> extension{};
        EGifGCBToExtension(&control, extension.data());
        // The control block applies to the image that follows, so it goes first. The null colour
        // map makes the image use the global palette.
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()), extension.data()) != GIF_OK ||
            EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_OK) {
            return false;
        }
        // giflib takes a non-const line but only reads it.
        auto* pixels = const_cast<GifPixelType*>(frame.pixels.data());
        // giflib counts pixels, not rows, so a whole frame can go in one call: a 4 × 3 frame is a
        // run of 12.
        if (EGifPutLine(gif, pixels, width * height) != GIF_OK) return false;
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> GifWriter::Encode(int width, int height, const std::vector<std::uint32_t>& palette,
                                            const std::vector<Frame>& frames) {
    // The table keeps 256 entries because giflib wants a power of two; unused ones stay black and
    // colours past 256 are ignored. The casts keep the low byte, so 0xFF8000 gives 0xFF, 0x80,
    // 0x00.
    std::array<GifColorType, 256> entries{};
    for (std::size_t i = 0; i < entries.size() && i < palette.size(); ++i) {
        entries[i] = {static_cast<GifByteType>(palette[i] >> 16), static_cast<GifByteType>(palette[i] >> 8),
                      static_cast<GifByteType>(palette[i])};
    }
    std::unique_ptr<ColorMapObject, MapObjectFree> colours(GifMakeMapObject(256, entries.data()));
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendBytes, &error);
    if (gif == nullptr || !colours) return {};
    const bool encoded = EncodeInto(gif, width, height, colours.get(), frames);
    // Closing writes the end marker and releases the handle, so it also runs after a failed
    // encoding, and its own result counts.
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    if (!encoded || !closed) return {};
    return out;
}

bool GifWriter::Write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint32_t>& palette,
                      const std::vector<Frame>& frames) {
    const std::vector<std::uint8_t> bytes = Encode(width, height, palette, frames);
    if (bytes.empty()) return false;
    return WriteOutputFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

int GifWriter::WriteRgb(const std::filesystem::path& file, int width, int height,
                        const std::vector<std::vector<std::uint32_t>>& frames, int delayCentiseconds) {
    const std::size_t framePixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<GifByteType> red, green, blue;
    for (const auto& frame : frames) {
        // The stacked height and the slicing below both rely on equal frame sizes.
        if (frame.size() != framePixels) return 0;
        for (std::uint32_t rgb : frame) {
            red.push_back(static_cast<GifByteType>(rgb >> 16));
            green.push_back(static_cast<GifByteType>(rgb >> 8));
            blue.push_back(static_cast<GifByteType>(rgb));
        }
    }
    if (red.empty()) return 0;
    // The frames are quantised as one tall picture: one palette serves the whole clip.
    int colourCount = 256;
    std::array<GifColorType, 256> map{};
    std::vector<GifByteType> indices(red.size());
    // Three 100 × 50 frames go in as one 100 × 150 picture. colourCount carries the limit in and
    // the number of colours used out.
    if (GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height * static_cast<int>(frames.size())),
                          &colourCount, red.data(), green.data(), blue.data(), indices.data(), map.data()) != GIF_OK) {
        return 0;
    }
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < colourCount; ++i) {
        palette.push_back(static_cast<std::uint32_t>(map[static_cast<std::size_t>(i)].Red) << 16 |
                          static_cast<std::uint32_t>(map[static_cast<std::size_t>(i)].Green) << 8 |
                          map[static_cast<std::size_t>(i)].Blue);
    }
    std::vector<Frame> indexed;
    // Cuts the index run back into frames: with 100 × 50 pixels the slices start at 0, 5000 and
    // 10000.
    for (std::size_t at = 0; at < indices.size(); at += framePixels) {
        indexed.push_back({{indices.begin() + static_cast<std::ptrdiff_t>(at),
                            indices.begin() + static_cast<std::ptrdiff_t>(at + framePixels)},
                           delayCentiseconds});
    }
    return Write(file, width, height, palette, indexed) ? colourCount : 0;
}

}  // namespace engine
