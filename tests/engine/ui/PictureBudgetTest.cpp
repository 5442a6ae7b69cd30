/*
 * Checks the limits that keep a picture, text or font from using too much memory, whatever its
 * source declares. Two outcomes are told apart: an SVG with a huge declared size, or huge text, is
 * still drawn but at a reduced size, while oversized documents, files, bitmaps and textures are
 * refused with null. Most tests also look in the recent log, because the reason for a refusal or
 * reduction is reported only there. Inputs are built in code, and large files are made by resizing
 * tiny ones.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/PictureBudget.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Texture.h"

namespace {

using engine::PictureBudget;

// Builds a small document around the given root attributes, so that a case differs only in the
// part under test.
std::string Svg(const std::string& rootAttributes, const std::string& body = "<circle cx='5' cy='5' r='4' fill='#ff0000'/>") {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + rootAttributes + ">" + body + "</svg>";
}

// Widens before multiplying, so that large sides cannot overflow an int.
long long Pixels(const engine::Texture* texture) { return static_cast<long long>(texture->Width()) * texture->Height(); }

// Pictures that declare a huge size in physical units are taken at the largest size allowed,
// proportions kept, and never rasterised larger than the raster budget.
TEST(PictureBudget, HugeDeclaredSizesAreClampedAndRastersStayWithinTheBudget) {
    // Physical units are converted at 96 pixels to the inch and rounded up. 20000 mm is 75590.6,
    // so 75591, and is cut to 4096. 250 x 125 in is 24000 x 12000 and becomes 4096 x 2048, keeping
    // two to one. 3 x 6 cm is 113.4 x 226.8, so 114 x 227, with no need to cut.
    const struct {
        std::string svg;
        engine::Vector2 native;
    } cases[] = {
        {Svg("width='20000mm' height='20000mm' viewBox='0 0 10 10'"), {4096, 4096}},
        {Svg("width='250in' height='125in' viewBox='0 0 10 5'"), {4096, 2048}},
        {Svg("width='3cm' height='6cm'"), {114, 227}},
        {Svg("viewBox='0 0 1e32 1e32'"), {4096, 4096}},  // beyond any integer, said in the log all the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.svg);
        // Keeps the cases honest: the documents are at most 160 bytes long, so the huge size comes
        // from what they declare and not from their length.
        ASSERT_LE(c.svg.size(), 120u + 40u);
        auto sprite = engine::Sprite::FromSvg(c.svg);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->NativeSize(), c.native);
        // Asks for far more than any budget allows. The answer must be a smaller raster, not null,
        // and must respect both the side limit and the limit on total pixels.
        engine::Texture* raster = sprite->TextureFor(100000, 100000);
        ASSERT_NE(raster, nullptr);
        EXPECT_LE(raster->Width(), PictureBudget::RASTER_SIDE);
        EXPECT_LE(raster->Height(), PictureBudget::RASTER_SIDE);
        EXPECT_LE(Pixels(raster), PictureBudget::RASTER_PIXELS);
    }
    // The log is not cleared between cases, so messages from the whole loop can be looked up here.
    EXPECT_TRUE(engine::Log::RecentContains("declares 75591x75591 px, more than 4096 a side; taken as 4096x4096"));
    // The float 1e32 in whole pixels, not what casting it to an integer type would make of it.
    EXPECT_TRUE(engine::Log::RecentContains("declares 100000003318135351409612647563264x100000003318135351409612647563264 px"));
}

TEST(PictureBudget, PicturesPastTheBudgetAreRefusedWithAReason) {
    std::string circles;
    for (int i = 0; i < 10000; ++i) circles += "<circle cx='5' cy='5' r='4'/>";
    // Each document breaks one rule. The second has a single path, but its spaces alone fill the
    // byte budget and the tags push it over. The third gives only percentages and no viewBox to
    // take a size from. The last never closes its root element.
    const struct {
        std::string svg;
        const char* reason;
    } cases[] = {
        {Svg("width='10' height='10'", circles), "more than 2000 elements"},
        {Svg("width='10' height='10'", "<path d='M0 0" + std::string(PictureBudget::SVG_BYTES, ' ') + "'/>"), "larger than 1048576 bytes"},
        {Svg("width='100%' height='100%'"), "declares no size"},
        {"<svg width='10' height='10'><circle r='4'/>", "not an SVG document"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Cleared for each case, so that a reason logged for an earlier document cannot satisfy
        // this one.
        engine::Log::ClearRecent();
        EXPECT_EQ(engine::Sprite::FromSvg(c.svg, "hostile"), nullptr);
        EXPECT_TRUE(engine::Log::RecentContains(std::string("SVG hostile refused: ") + c.reason));
    }
}

// A file is read no further than the budget, whatever its size.
TEST(PictureBudget, HugeFilesAreRefusedWithoutBeingReadWhole) {
    test::TempDir dir;
    const auto svg = dir.Path() / "big.svg";
    const auto png = dir.Path() / "big.png";
    // The temporary stream closes at the end of the statement, so the file exists when it is
    // resized. It begins with a valid document, which leaves its size as the ground for refusal.
    std::ofstream(svg) << Svg("width='10' height='10'");
    std::filesystem::resize_file(svg, 300u << 20);  // sparse: 300 MB on paper
    std::ofstream(png) << "x";
    std::filesystem::resize_file(png, 300u << 20);
    for (const auto& file : {svg, png}) {
        SCOPED_TRACE(file.string());
        engine::Log::ClearRecent();
        EXPECT_EQ(engine::Sprite::FromFile(file), nullptr);
        EXPECT_TRUE(engine::Log::RecentContains("Sprite: cannot read"));
    }
}

// A PNG header of 100 000 x 100 000 pixels: refused before a pixel is allocated.
TEST(PictureBudget, BitmapsThatDeclareTooManyPixelsAreNotDecoded) {
    // The length is passed explicitly because the data contains zero bytes; without it the string
    // would end at the first one.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
    const auto violation = PictureBudget::BitmapViolation(png);
    ASSERT_TRUE(violation);
    EXPECT_NE(violation->find("declares 100000x100000 pixels"), std::string::npos) << *violation;
    test::TempDir dir;
    // Binary mode matters: text mode may translate newline bytes on some platforms and spoil the
    // header.
    std::ofstream(dir.Path() / "bomb.png", std::ios::binary) << png;
    EXPECT_EQ(engine::Sprite::FromFile(dir.Path() / "bomb.png"), nullptr);
    // Sprites and textures are separate ways to load a bitmap, so both must apply the limit.
    EXPECT_EQ(engine::Texture::Load((dir.Path() / "bomb.png").string()), nullptr);
    // An empty result means the picture is acceptable. These 24 bytes are enough for the check to
    // read the size.
    EXPECT_FALSE(PictureBudget::BitmapViolation(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x04\x38\0\0\x07\x80", 24)))
        << "a 1080 x 1920 picture is fine";
}

TEST(PictureBudget, ATextureLargerThanAllTextureMemoryIsRefused) {
    // The count covers all live textures, including any left by other tests, so only differences
    // from this value are compared.
    const std::size_t before = engine::Texture::LiveBytes();
    // At 4 bytes a pixel this would take 1 GiB. The refusal must also leave the count untouched,
    // whereas the 10 x 10 texture below adds 10 * 10 * 4 = 400 bytes.
    EXPECT_EQ(engine::Texture::Create(16384, 16384), nullptr);
    EXPECT_EQ(engine::Texture::LiveBytes(), before);
    auto small = engine::Texture::Create(10, 10);
    ASSERT_TRUE(small);
    EXPECT_EQ(engine::Texture::LiveBytes(), before + 400);
}

// 2000 characters in <size=100000>: the label is set small enough for the budget and drawn
// stretched, instead of becoming one multi-gigabyte texture.
TEST(PictureBudget, HugeTextIsSetSmallerAndStretched) {
    engine::TextSettings settings;
    settings.pixelSize = 40;
    settings.fontSizeUnits = 40;
    // With no wrapping the 2000 letters form a single line, so the width is what runs furthest
    // past the budget.
    settings.wrap = false;
    const engine::TextRaster raster = engine::RasteriseText("<size=100000>" + std::string(2000, 'W') + "</size>", settings);
    ASSERT_TRUE(raster.texture);
    // A scale of 1 means the text was set at its full size. Here it must drop below a hundredth
    // for the line to fit.
    EXPECT_LT(raster.scale, 0.01f);
    EXPECT_LE(raster.width, PictureBudget::RASTER_SIDE);
    EXPECT_LE(raster.height, PictureBudget::RASTER_SIDE);
    EXPECT_LE(Pixels(raster.texture.get()), PictureBudget::RASTER_PIXELS);
    EXPECT_TRUE(engine::Log::RecentContains("pass the picture budget"));
    // Ordinary text is drawn as it is.
    EXPECT_EQ(engine::RasteriseText("Level 12", settings).scale, 1.0f);
}

TEST(PictureBudget, AFontFilePastTheBudgetIsNotOpened) {
    test::TempDir dir;
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        std::ofstream(dir.Path() / face) << "x";
        // One byte over the limit, the smallest size that must be refused. Both faces are made too
        // large, so neither can serve in place of the other.
        std::filesystem::resize_file(dir.Path() / face, PictureBudget::FONT_FILE_BYTES + 1);
    }
    engine::FontLibrary::SetDirectory(dir.Path());
    EXPECT_EQ(engine::FontLibrary::Get(false, false, 20), nullptr);
    EXPECT_TRUE(engine::Log::RecentContains("is larger than 33554432 bytes; not opened"));
    // The font directory is global, so it must not go on pointing at this test's folder.
    engine::FontLibrary::SetDirectory({});
}

}  // namespace
