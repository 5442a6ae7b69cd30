/*
 * Checks the synthesised sounds in two ways: by running the built binary and comparing its files
 * byte for byte with those in the source tree, and by calling the synthesis code directly and
 * measuring the samples. The first test needs the binary and source directory macros from the
 * build and a POSIX-like shell. Both tests list the same five sounds, so adding or renaming one
 * means changing both lists.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "TestDirs.h"
#include "app/SynthSoundsCommand.h"
#include "engine/audio/WavFile.h"

namespace {

using app::SynthSoundsCommand;

// A file that cannot be opened gives an empty vector. The caller therefore checks its own output
// for emptiness first; otherwise two missing files would compare as equal.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SynthSoundsTest, TheToolReproducesTheCommittedSoundsExactly) {
    test::TempDir out;
    const std::string command =
        std::string(SKETCHFILL_BINARY) + " synth-sounds --out '" + out.Path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::filesystem::path committed = std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets";
    for (const char* name : {"Audios/BG", "Audios/Click", "Audios/Win", "Audios/FalseAnswer", "Audios/TrueAnser1"}) {
        auto made = ReadBytes(out.Path() / (std::string(name) + ".wav"));
        ASSERT_FALSE(made.empty()) << name;
        // Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure message.
        EXPECT_TRUE(made == ReadBytes(committed / (std::string(name) + ".wav")))
            << name << " differs from the committed file; run `sketchfill synth-sounds --out assets`";
    }
}

TEST(SynthSoundsTest, SoundsFitTheirRoles) {
    std::set<std::string> paths;
    for (const auto& named : SynthSoundsCommand::Synthesise()) {
        paths.insert(named.path);
        const engine::PcmSound& sound = named.sound;
        ASSERT_FALSE(sound.samples.empty()) << named.path;
        auto decoded = engine::WavFile::Decode(engine::WavFile::Encode(sound));
        ASSERT_TRUE(decoded) << named.path;
        EXPECT_EQ(decoded->samples, sound.samples);
        if (named.path == "Audios/BG") {
            EXPECT_GE(sound.Seconds(), 8.0);
            EXPECT_LE(sound.Seconds(), 16.0);
            // Seamless: the jump from the last sample back to the first is no larger than an
            // ordinary step between neighbours.
            int largestStep = 0;
            for (std::size_t i = 1; i < sound.samples.size(); ++i) {
                // The samples widen to int before the subtraction, so even a full swing of 65535
                // between neighbours does not overflow.
                largestStep = std::max(largestStep, std::abs(sound.samples[i] - sound.samples[i - 1]));
            }
            EXPECT_LE(std::abs(sound.samples.front() - sound.samples.back()), largestStep);
        } else {
            EXPECT_LE(sound.Seconds(), 2.0) << named.path;
            EXPECT_EQ(sound.samples.back(), 0) << named.path << " fades out completely";
        }
        if (named.path == "Audios/Click") {
            EXPECT_LE(sound.Seconds(), 0.1);
        }
    }
    // Comparing sets ignores the order of synthesis but fails on a missing or an extra name.
    EXPECT_EQ(paths, (std::set<std::string>{"Audios/BG", "Audios/Click", "Audios/Win", "Audios/FalseAnswer",
                                            "Audios/TrueAnser1"}));
}

}  // namespace
