/*
 * Turns PCM samples into the bytes of a RIFF/WAVE file and back, least significant byte first
 * whatever the byte order of the machine. Encode puts a fixed 44-byte header in front of the
 * samples, and Write passes the result to WriteOutputFile. Decode walks the chunks instead of
 * assuming that layout, so unknown chunks are skipped, but the format chunk has to come before the
 * data chunk.
 */
#include "engine/audio/WavFile.h"

#include <cstring>

#include "engine/OutputFile.h"

namespace engine {
namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Does no bounds check, so the caller must know that four bytes exist at `at`. Each byte is
// widened before the shift, which keeps the top one out of the sign bit of an int.
std::uint32_t GetU32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8 |
           static_cast<std::uint32_t>(in[at + 2]) << 16 | static_cast<std::uint32_t>(in[at + 3]) << 24;
}
std::uint16_t GetU16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | in[at + 1] << 8);
}
// Input too short to hold the tag counts as a mismatch, so Decode can probe bytes of any length.
bool HasTag(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
    return at + 4 <= in.size() && std::memcmp(in.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<std::uint8_t> WavFile::Encode(const PcmSound& sound) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples. One sample gives 38, in a file of 46 bytes.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<std::uint32_t>(sound.sampleRate));
    // Bytes per second, at 2 bytes per mono sample: 22050 Hz gives 44100.
    PutU32(out, static_cast<std::uint32_t>(sound.sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t sample : sound.samples) PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

bool WavFile::Write(const std::filesystem::path& file, const PcmSound& sound) {
    std::vector<std::uint8_t> bytes = Encode(sound);
    return WriteOutputFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<PcmSound> WavFile::Decode(const std::vector<std::uint8_t>& bytes) {
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) return std::nullopt;
    PcmSound sound;
    bool formatOk = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = GetU32(bytes, at + 4);
        std::size_t body = at + 8;
        // The loop condition guarantees body <= bytes.size(), so the subtraction cannot wrap, and
        // no later read in this chunk can pass the end.
        if (size > bytes.size() - body) return std::nullopt;
        if (HasTag(bytes, at, "fmt ") && size >= 16) {
            formatOk = GetU16(bytes, body) == 1 && GetU16(bytes, body + 2) == 1 && GetU16(bytes, body + 14) == 16;
            sound.sampleRate = static_cast<int>(GetU32(bytes, body + 4));
        } else if (HasTag(bytes, at, "data")) {
            if (!formatOk) return std::nullopt;
            // An odd size drops its last byte: 5 bytes give 2 samples.
            sound.samples.resize(size / 2);
            for (std::size_t i = 0; i < sound.samples.size(); ++i) {
                sound.samples[i] = static_cast<std::int16_t>(GetU16(bytes, body + i * 2));
            }
            return sound;
        }
        // Chunks are padded to an even length that their size leaves out: a size of 5 moves on by
        // 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace engine
