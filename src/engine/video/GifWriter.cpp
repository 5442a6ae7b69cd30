#include "engine/video/GifWriter.h"

#include <unordered_map>

#include "engine/OutputFile.h"

namespace engine {
namespace {

constexpr int MIN_CODE_SIZE = 8;
constexpr int CLEAR_CODE = 1 << MIN_CODE_SIZE;
constexpr int END_CODE = CLEAR_CODE + 1;
constexpr int MAX_CODE = 4095;

void PutU16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutText(std::vector<std::uint8_t>& out, const char* text) {
    while (*text != '\0') out.push_back(static_cast<std::uint8_t>(*text++));
}

// Packs variable-width codes least significant bit first, as GIF wants.
class CodeWriter {
public:
    void Put(int code, int width) {
        _bits |= static_cast<std::uint32_t>(code) << _count;
        _count += width;
        while (_count >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(_bits & 0xFF));
            _bits >>= 8;
            _count -= 8;
        }
    }
    void Flush() {
        if (_count > 0) bytes.push_back(static_cast<std::uint8_t>(_bits & 0xFF));
        _bits = 0;
        _count = 0;
    }
    std::vector<std::uint8_t> bytes;

private:
    std::uint32_t _bits = 0;
    int _count = 0;
};

std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& pixels) {
    CodeWriter writer;
    std::unordered_map<std::uint32_t, int> table;
    int codeSize = MIN_CODE_SIZE + 1;
    int lastCode = END_CODE;
    writer.Put(CLEAR_CODE, codeSize);
    int current = -1;
    for (std::uint8_t pixel : pixels) {
        if (current < 0) {
            current = pixel;
            continue;
        }
        const std::uint32_t key = static_cast<std::uint32_t>(current) << 8 | pixel;
        if (auto found = table.find(key); found != table.end()) {
            current = found->second;
            continue;
        }
        writer.Put(current, codeSize);
        table.emplace(key, ++lastCode);
        // The decoder widens its codes as soon as the table reaches the current width.
        if (lastCode >= (1 << codeSize)) ++codeSize;
        if (lastCode == MAX_CODE) {
            writer.Put(CLEAR_CODE, codeSize);
            table.clear();
            codeSize = MIN_CODE_SIZE + 1;
            lastCode = END_CODE;
        }
        current = pixel;
    }
    if (current >= 0) writer.Put(current, codeSize);
    writer.Put(END_CODE, codeSize);
    writer.Flush();
    return writer.bytes;
}

}  // namespace

std::vector<std::uint8_t> GifWriter::Encode(int width, int height, const std::vector<std::uint32_t>& palette,
                                            const std::vector<Frame>& frames) {
    std::vector<std::uint8_t> out;
    PutText(out, "GIF89a");
    PutU16(out, width);
    PutU16(out, height);
    out.push_back(0xF7);  // a global table of 256 colours, 8 bits per primary
    out.push_back(0);     // background colour index
    out.push_back(0);     // square pixels
    for (std::size_t i = 0; i < 256; ++i) {
        const std::uint32_t rgb = i < palette.size() ? palette[i] : 0;
        out.push_back(static_cast<std::uint8_t>(rgb >> 16));
        out.push_back(static_cast<std::uint8_t>(rgb >> 8));
        out.push_back(static_cast<std::uint8_t>(rgb));
    }
    // Application extension: loop forever.
    out.insert(out.end(), {0x21, 0xFF, 0x0B});
    PutText(out, "NETSCAPE2.0");
    out.insert(out.end(), {0x03, 0x01, 0x00, 0x00, 0x00});
    for (const Frame& frame : frames) {
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x04});  // graphic control: keep the frame, no transparency
        PutU16(out, frame.delayCentiseconds);
        out.insert(out.end(), {0x00, 0x00});
        out.push_back(0x2C);  // image descriptor covering the whole screen
        PutU16(out, 0);
        PutU16(out, 0);
        PutU16(out, width);
        PutU16(out, height);
        out.push_back(0x00);
        out.push_back(MIN_CODE_SIZE);
        const std::vector<std::uint8_t> data = Compress(frame.pixels);
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t length = std::min<std::size_t>(255, data.size() - at);
            out.push_back(static_cast<std::uint8_t>(length));
            out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + length));
        }
        out.push_back(0x00);
    }
    out.push_back(0x3B);
    return out;
}

bool GifWriter::Write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint32_t>& palette,
                      const std::vector<Frame>& frames) {
    const std::vector<std::uint8_t> bytes = Encode(width, height, palette, frames);
    return WriteOutputFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace engine
