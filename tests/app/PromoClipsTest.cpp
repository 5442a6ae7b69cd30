#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestDirs.h"
#include "app/PaletteQuantizer.h"
#include "engine/video/VideoClip.h"

namespace {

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
        EXPECT_TRUE(ReadBytes(made) == ReadBytes(committed / (std::string(app) + ".gif")))
            << app << " differs from the committed clip; run `sketchfill make-promo-clips`";
        std::string error;
        auto clip = engine::VideoClip::Decode(made, error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->Width(), 400);
        EXPECT_EQ(clip->Height(), 225);
        EXPECT_GE(clip->FrameCount(), 30);
        EXPECT_NEAR(clip->Length(), clip->FrameCount() * 0.1, 1e-6);
    }
}

TEST(PromoClipsTest, FlatColoursKeepTheirExactValuesAndEveryPixelTakesItsNearestEntry) {
    app::PaletteQuantizer quantizer;
    std::vector<std::uint32_t> picture;
    for (int i = 0; i < 300; ++i) picture.push_back(0xe2674f);
    for (int i = 0; i < 200; ++i) picture.push_back(0x3f8fd8);
    picture.push_back(0xe1664e);  // an edge pixel next to the red
    quantizer.Add(picture);
    const auto palette = quantizer.Build();
    ASSERT_EQ(palette.size(), 2u);  // the edge pixel falls into the red's cell
    EXPECT_EQ(palette[0], 0xe2674fu);
    EXPECT_EQ(palette[1], 0x3f8fd8u);
    const auto indices = quantizer.Map({0x3f8fd8, 0xe2674f, 0x4090d0});
    EXPECT_EQ(indices, (std::vector<std::uint8_t>{1, 0, 1}));

    app::PaletteQuantizer many;
    std::vector<std::uint32_t> gradient;
    for (std::uint32_t i = 0; i < 4096; ++i) gradient.push_back((i & 0xff) << 16 | (i >> 4) << 8);
    many.Add(gradient);
    EXPECT_EQ(many.Build().size(), app::PaletteQuantizer::MAX_COLOURS);
}

}  // namespace
