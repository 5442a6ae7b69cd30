#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Mono 16-bit PCM sound data.
struct PcmSound {
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// Reads and writes canonical RIFF/WAVE files holding mono 16-bit PCM.
class WavFile {
public:
    static std::vector<std::uint8_t> Encode(const PcmSound& sound);
    static bool Write(const std::filesystem::path& file, const PcmSound& sound);
    // Nothing when the data is not mono 16-bit PCM WAVE.
    static std::optional<PcmSound> Decode(const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
