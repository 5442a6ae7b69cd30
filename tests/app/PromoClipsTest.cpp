/*
 * Renders the promotion clips into a temporary folder with the real binary, compares each byte for
 * byte with its committed copy, then decodes the fresh one to check its size and timing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestDirs.h"
#include "engine/video/VideoClip.h"

namespace {

// A file that cannot be opened gives an empty vector, so the decoding below is what proves that a
// clip was really made.
std::vector<char> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The committed clips are what the tool renders, and they play as the promotion videos expect.
TEST(PromoClipsTest, TheToolReproducesTheCommittedClipsExactly) {
    test::TempDir out;
    const std::string command =
        std::string(SKETCHFILL_BINARY) + " make-promo-clips --out '" + out.Path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::filesystem::path committed = std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets" / "crossads" / "video";
    for (const char* app : {"paperplanes", "bubblegarden", "tinytower"}) {
        const auto made = out.Path() / (std::string(app) + ".gif");
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the bytes of both files.
        EXPECT_TRUE(ReadBytes(made) == ReadBytes(committed / (std::string(app) + ".gif")))
            << app << " differs from the committed clip; run `sketchfill make-promo-clips`";
        std::string error;
        auto clip = engine::VideoClip::Decode(made, error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->Width(), 400);
        EXPECT_EQ(clip->Height(), 225);
        EXPECT_GE(clip->FrameCount(), 30);
        // Each frame lasts 0.1 s, so the minimum of 30 frames plays for 3 s.
        EXPECT_NEAR(clip->Length(), clip->FrameCount() * 0.1, 1e-6);
    }
}

}  // namespace
