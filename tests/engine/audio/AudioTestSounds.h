#pragma once

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/audio/WavFile.h"

namespace test {

// A steady sine tone as a mono WAV file, for tests that play or measure sound.
inline void WriteToneWav(const std::filesystem::path& file, double seconds, double frequency = 440,
                         double level = 0.5, int sampleRate = 22050) {
    engine::PcmSound sound;
    sound.sampleRate = sampleRate;
    const auto count = static_cast<std::size_t>(seconds * sampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        double value = level * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate);
        sound.samples.push_back(static_cast<std::int16_t>(value * 32767));
    }
    std::filesystem::create_directories(file.parent_path());
    engine::WavFile::Write(file, sound);
}

}  // namespace test
