/*
 * Checks how UI pictures reach the screen: a sprite comes from SVG text or an asset file, an Image
 * turns it into a mesh of quads, and a RawImage shows a texture directly. Mesh tests read vertices
 * from GetMesh without drawing anything, so the expected corners can be worked out by hand. The
 * sprite tests follow which raster is handed out and how long it is shared, by comparing texture
 * pointers. The last test does draw, and depends on the order in which renderer, target and
 * texture go away.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "OffscreenTarget.h"
#include "TestDirs.h"
#include "UiTestScene.h"
#include "engine/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace {

using engine::Color;
using engine::Rect;

const char* SQUARE_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect width="40" height="20" fill="#00ff00"/></svg>)";

TEST(Graphics, MeshIsRebuiltWhenColourOrSizeChangesAndOnlyThen) {
    test::UiTestScene ui;
    auto& image = ui.Box("image", {0, 0, 100, 50}).AddComponent<engine::Image>();
    const auto* first = &image.GetMesh().Vertices();
    // A plain image is one quad of four vertices. Vertex 0 is the near corner and vertex 2 the one
    // diagonally opposite, so those two are enough to pin the whole rectangle.
    ASSERT_EQ(image.GetMesh().currentVertCount(), 4);
    EXPECT_EQ(image.GetMesh().GetUIVertex(2).position, engine::Vector3(100, 50, 0));
    EXPECT_EQ(first, &image.GetMesh().Vertices());

    image.SetColor(Color{1, 0, 0, 0.5f});
    EXPECT_EQ(image.GetMesh().GetUIVertex(0).color, (Color{1, 0, 0, 0.5f}));
    // The size is a plain field written from outside, with no call to mark the image dirty.
    // GetMesh therefore has to notice the new rectangle by itself.
    image.GetNode().Transform().sizeDelta = {200, 50};
    EXPECT_EQ(image.GetMesh().GetUIVertex(2).position, engine::Vector3(200, 50, 0));
}

TEST(Graphics, PreserveAspectCentresTheSpriteInItsRectangle) {
    test::UiTestScene ui;
    auto& image = ui.Box("image", {0, 0, 100, 100}).AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::FromSvg(SQUARE_SVG));
    image.preserveAspect = true;
    // The 40 x 20 picture fits a 100 x 100 box at scale 2.5, giving 100 x 50. The 50 units left
    // over are split evenly, so the quad runs from y 25 to y 75.
    EXPECT_EQ(image.GetMesh().GetUIVertex(0).position, engine::Vector3(0, 25, 0));
    EXPECT_EQ(image.GetMesh().GetUIVertex(2).position, engine::Vector3(100, 75, 0));
    image.SetNativeSize();
    EXPECT_EQ(image.GetNode().Transform().rect().width, 40);
}

TEST(Graphics, SlicedImagesKeepTheirBordersAndStretchTheMiddle) {
    test::UiTestScene ui;
    auto sprite = engine::Sprite::FromSvg(SQUARE_SVG);
    // The sides take 10 of the picture's 40 units and the top and bottom 5 of its 20. In texture
    // coordinates the middle thus starts at 10 / 40 = 0.25 and ends at 1 - 5 / 20 = 0.75.
    sprite->SetBorder({10, 5, 10, 5});
    auto& image = ui.Box("panel", {0, 0, 300, 100}).AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.type = engine::Image::Type::Sliced;
    // The type is a plain field, so the test asks for the rebuild explicitly after changing it.
    image.SetVerticesDirty();
    const auto& mesh = image.GetMesh();
    ASSERT_EQ(mesh.currentVertCount(), 9 * 4);
    // The middle quad spans the inside of the borders, and samples the inside of the picture.
    const auto middle = mesh.GetUIVertex(4 * 4);
    // Quads are stored one after another, four vertices each, so the fifth of the nine starts at
    // index 16. Its far corner is (300 - 10, 100 - 5) = (290, 95).
    const auto middleFar = mesh.GetUIVertex(4 * 4 + 2);
    EXPECT_EQ(middle.position, engine::Vector3(10, 5, 0));
    EXPECT_EQ(middleFar.position, engine::Vector3(290, 95, 0));
    EXPECT_FLOAT_EQ(middle.uv0.x, 0.25f);
    EXPECT_FLOAT_EQ(middleFar.uv0.y, 0.75f);

    // Smaller than its borders: they shrink in proportion and the middle vanishes.
    image.GetNode().Transform().sizeDelta = {10, 100};
    const auto& narrow = image.GetMesh();
    float maxX = 0;
    for (const auto& v : narrow.Vertices()) maxX = std::max(maxX, v.position.x);
    EXPECT_FLOAT_EQ(maxX, 10);
    // The two side borders want 20 units and get 10, so the middle column has no width. Its three
    // quads are left out, and six of the nine remain.
    EXPECT_EQ(narrow.currentVertCount(), 6 * 4);
}

TEST(Graphics, VectorSpritesAreRasterisedExactlyAtRestAndCoarselyWhileTheirSizeChanges) {
    auto sprite = engine::Sprite::FromSvg(SQUARE_SVG);
    ASSERT_TRUE(sprite);
    // With no fit given, the raster has just the size asked for, even an odd one.
    engine::Texture* exact = sprite->TextureFor(101, 51);
    EXPECT_EQ(exact->Width(), 101);
    EXPECT_EQ(exact->Height(), 51);
    using Fit = engine::Sprite::RasterFit;
    EXPECT_EQ(exact, sprite->TextureFor(90, 40, Fit::Coarse)) << "a changing size scales down a raster made";
    EXPECT_EQ(sprite->RasterCount(), 1U);
    // 112 / 101 is about 1.11, within the quarter allowed, while 130 / 101 below is about 1.29 and
    // needs a new raster.
    EXPECT_EQ(exact, sprite->TextureFor(112, 56, Fit::Coarse)) << "a popup's punch past its size scales it up";
    engine::Texture* a = sprite->TextureFor(130, 66, Fit::Coarse);
    EXPECT_NE(a, exact) << "a raster is not scaled up by more than a quarter";
    EXPECT_GE(a->Width(), 130);
    EXPECT_EQ(a, sprite->TextureFor(131, 67, Fit::Coarse)) << "nearby sizes share a raster";
    EXPECT_EQ(exact, sprite->TextureFor(101, 51)) << "at rest the exact raster is drawn again";
    // Twelve sizes, from 200 to 1850, each ask for an exact raster. The cache must stay within its
    // cap however many sizes pass through.
    for (int size = 200; size < 2000; size += 150) sprite->TextureFor(size, size);
    EXPECT_LE(sprite->RasterCount(), engine::Sprite::MAX_RASTERS);
    EXPECT_EQ(engine::Sprite::FromSvg("<svg this is not"), nullptr);
}

TEST(Graphics, SpritesLoadFromTheAssetRootAndAreShared) {
    test::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "Art");
    {
        // The stream lives in its own block so that the file is closed, and its text written out,
        // before the sprite is loaded.
        std::ofstream svg(assets.Path() / "Art" / "Box.svg");
        svg << SQUARE_SVG;
    }
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 3, 5, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(png, (assets.Path() / "Art" / "Dot.png").string().c_str()), 0);
    SDL_FreeSurface(png);
    engine::Paths::SetAssetRoot(assets.Path());

    auto box = engine::Sprite::Load("Art/Box");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->IsVector());
    EXPECT_EQ(box->NativeSize(), engine::Vector2(40, 20));
    // The comparison is between pointers, and box still holds the sprite at this point. Names are
    // given without an extension: the same call finds an SVG here and a PNG below.
    EXPECT_EQ(box, engine::Sprite::Load("Art/Box")) << "one copy while it is in use";
    auto dot = engine::Sprite::Load("Art/Dot");
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot->IsVector());
    EXPECT_EQ(dot->NativeSize(), engine::Vector2(3, 5));
    EXPECT_EQ(dot->TextureFor(300, 500), dot->TextureFor(30, 50)) << "a bitmap has one texture";

    // A name that climbs out of the asset root gives null, just as a missing file does.
    EXPECT_EQ(engine::Sprite::Load("../etc/passwd"), nullptr);
    EXPECT_EQ(engine::Sprite::Load("Art/DoesNotExist"), nullptr);
    // The asset root is global, so it is reset for the tests that follow.
    engine::Paths::Reset();
}

TEST(Graphics, RawImageShowsTextureUpdatesAndReleasesGpuCopiesWithTheRenderer) {
    test::UiTestScene ui(16, 16);
    auto texture = engine::Texture::Create(2, 2);
    SDL_FillRect(texture->Pixels(), nullptr, SDL_MapRGBA(texture->Pixels()->format, 255, 0, 0, 255));
    // The fill writes straight into the pixels, so the texture has to be told. SetPixels further
    // down needs no such call.
    texture->MarkChanged();
    auto& raw = ui.Box("video", {0, 0, 1080, 1920}).AddComponent<engine::RawImage>();
    raw.SetTexture(texture);
    {
        // SDL textures belong to the renderer that made them and go when it is destroyed. The
        // inner block ends the engine's renderer first, while the SDL renderer owned by the target
        // still exists.
        test::OffscreenTarget target(16, 16);
        {
            engine::Renderer renderer(target.renderer);
            renderer.DrawFrame(ui.world);
            EXPECT_EQ(target.At(8, 8).r, 255);
            // A new video frame replaces the pixels.
            SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(frame, nullptr, SDL_MapRGBA(frame->format, 0, 0, 255, 255));
            texture->SetPixels(frame);
            // The frame is freed before the next draw, so SetPixels must be finished with the
            // caller's surface when it returns.
            SDL_FreeSurface(frame);
            renderer.DrawFrame(ui.world);
            EXPECT_EQ(target.At(8, 8).b, 255);
            EXPECT_EQ(target.At(8, 8).r, 0);
        }
        // The renderer is gone before the SDL renderer; the texture outlives both safely.
    }
    EXPECT_EQ(texture->Width(), 2);
}

}  // namespace
