#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "OffscreenTarget.h"
#include "TestDirs.h"
#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"

namespace {

using engine::Color;

::testing::AssertionResult Near(SDL_Color actual, SDL_Color expected, int tolerance = 3) {
    const int d = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                            std::abs(actual.b - expected.b)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << ") want (" << int(expected.r) << "," << int(expected.g) << ","
                                         << int(expected.b) << ")";
}

constexpr SDL_Color BLACK{0, 0, 0, 255};
constexpr SDL_Color RED{255, 0, 0, 255};
constexpr SDL_Color BLUE{0, 0, 255, 255};
constexpr SDL_Color WHITE{255, 255, 255, 255};

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) != 0) return false;
    }
    return true;
}

// A 108 × 192 window: the reference canvas at a tenth of its size.
struct Rendering : ::testing::Test {
    Rendering() : ui(108, 192), target(108, 192), renderer(target.renderer) {
        renderer.SetScreenFormat(target.surface->format->format);
    }
    void Draw() { renderer.DrawFrame(ui.world); }
    // Draws the frame, and the same state with a new renderer on `fresh`, which draws it whole:
    // whether the two pictures are the same.
    bool DrawsAsAfresh(test::OffscreenTarget& fresh) {
        Draw();
        engine::Renderer afresh(fresh.renderer);
        afresh.DrawFrame(ui.world);
        return SamePixels(target.surface, fresh.surface);
    }
    engine::Image& Fill(const std::string& name, engine::Rect r, Color c, engine::Node* parent = nullptr) {
        auto& image = ui.Box(name, r, parent).AddComponent<engine::Image>();
        image.SetColor(c);
        return image;
    }
    test::UiTestScene ui;
    test::OffscreenTarget target;
    engine::Renderer renderer;
};

TEST_F(Rendering, DrawsInHierarchyOrderOnTheScaledCanvas) {
    Fill("back", {0, 0, 1080, 1920}, Color{1, 0, 0, 1});
    // Canvas (200..600, 400..800) is pixels (20..60, 40..80).
    auto& front = Fill("front", {200, 400, 400, 400}, Color{0, 0, 1, 1});
    Draw();
    EXPECT_TRUE(Near(target.At(5, 5), RED));
    EXPECT_TRUE(Near(target.At(40, 60), BLUE));
    EXPECT_TRUE(Near(target.At(65, 60), RED));

    // Moving it first puts it underneath.
    front.GetNode().SetAsFirstSibling();
    Draw();
    EXPECT_TRUE(Near(target.At(40, 60), RED));
}

TEST_F(Rendering, AlphaFromColourAndCanvasGroupBlendsOverWhatIsBelow) {
    Fill("back", {0, 0, 1080, 1920}, Color{1, 1, 1, 1});
    auto& half = Fill("half", {0, 0, 540, 1920}, Color{0, 0, 0, 0.5f});
    Draw();
    EXPECT_TRUE(Near(target.At(20, 100), SDL_Color{128, 128, 128, 255}));
    half.SetColor(Color{0, 0, 0, 1});
    half.GetNode().AddComponent<engine::CanvasGroup>().alpha = 0;
    Draw();
    EXPECT_TRUE(Near(target.At(20, 100), WHITE));
}

void FillTexture(engine::Texture& texture, Uint8 r, Uint8 g, Uint8 b) {
    SDL_FillRect(texture.Pixels(), nullptr, SDL_MapRGBA(texture.Pixels()->format, r, g, b, 255));
    texture.MarkChanged();
}

// The bottom of a frame that held still is copied from a cache: every frame must still be the
// picture a renderer drawing everything afresh makes, also when a held layer changes.
TEST_F(Rendering, FramesDrawnOverHeldLayersEqualFramesDrawnAfresh) {
    auto texture = engine::Texture::Create(2, 2);
    FillTexture(*texture, 255, 0, 0);
    ui.Box("back", {0, 0, 1080, 1920}).AddComponent<engine::RawImage>().SetTexture(texture);
    auto& veil = Fill("veil", {0, 0, 1080, 960}, Color{0, 0, 1, 0.5f});
    Fill("pane", {100, 1200, 500, 500}, Color{1, 1, 0, 0.7f});
    auto& mover = Fill("mover", {200, 200, 300, 300}, Color{1, 1, 1, 1});
    test::OffscreenTarget fresh(108, 192);

    struct Step {
        const char* what;
        std::function<void()> change;
        std::size_t held;  // meshes the frame takes from the cache
    };
    const Step steps[] = {
        {"first frame", [] {}, 0},
        {"the top changes", [&] { mover.SetColor(Color{0, 1, 0, 1}); }, 3},
        {"the top changes again", [&] { mover.SetColor(Color{1, 1, 1, 1}); }, 3},
        {"a held layer's colour changes", [&] { veil.SetColor(Color{0, 1, 0, 0.5f}); }, 0},
        {"the top changes after that", [&] { mover.SetColor(Color{0, 1, 0, 1}); }, 3},
        {"a held texture's pixels change", [&] { FillTexture(*texture, 0, 0, 255); }, 0},
        {"the top changes last", [&] { mover.SetColor(Color{1, 0, 1, 1}); }, 3},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_TRUE(DrawsAsAfresh(fresh)) << step.what;
        EXPECT_EQ(renderer.LastHeldMeshes(), step.held) << step.what;
    }
}

// The target keeps the frame it shows, so a frame is drawn again only where it differs from
// it: what is redrawn must still give the picture a renderer drawing everything afresh makes,
// with stretched and turned pictures cut by the changed part, moving and vanishing meshes, and
// a held layer swapped for another; and a change in a corner must not redraw the screen, nor
// must changes under and over a full-screen veil that holds still.
TEST_F(Rendering, FramesRedrawnWhereTheyChangedEqualFramesDrawnAfresh) {
    auto stripes = engine::Texture::Create(2, 2);
    FillTexture(*stripes, 255, 0, 0);
    SDL_Rect half{0, 0, 1, 2};
    SDL_FillRect(stripes->Pixels(), &half, SDL_MapRGBA(stripes->Pixels()->format, 0, 255, 0, 255));
    stripes->MarkChanged();
    auto other = engine::Texture::Create(3, 3);
    FillTexture(*other, 0, 0, 255);
    ui.Box("back", {0, 0, 1080, 1920}).AddComponent<engine::RawImage>().SetTexture(stripes);
    auto& picture = ui.Box("picture", {100, 100, 880, 880}).AddComponent<engine::RawImage>();
    picture.SetTexture(stripes);
    picture.SetColor(Color{1, 1, 1, 0.6f});
    auto& mover = Fill("mover", {50, 1300, 100, 100}, Color{1, 1, 1, 1});
    ui.Box("stretched", {300, 1200, 333, 333}).AddComponent<engine::RawImage>().SetTexture(other);
    auto& turned = Fill("turned", {700, 1500, 200, 200}, Color{1, 0, 1, 0.8f});
    Fill("veil", {0, 0, 1080, 1920}, Color{0, 0, 0, 0.2f});
    auto& top = Fill("top", {0, 1800, 1080, 120}, Color{1, 1, 0, 0.5f});
    test::OffscreenTarget fresh(108, 192);
    const std::int64_t screen = 108 * 192;

    struct Step {
        const char* what;
        std::function<void()> change;
        bool whole;  // the frame is drawn over the whole screen
    };
    const Step steps[] = {
        {"first frame", [] {}, true},
        {"a mesh moves a little", [&] { mover.GetNode().Transform().anchoredPosition.x += 40; }, false},
        {"it moves under a stretched picture", [&] { mover.GetNode().Transform().anchoredPosition.x += 250; }, false},
        {"it moves out again", [&] { mover.GetNode().Transform().anchoredPosition.x -= 250; }, false},
        {"a turned mesh turns", [&] { turned.GetNode().Transform().localEulerAngles = {0, 0, 20}; }, false},
        {"the mesh vanishes", [&] { mover.GetNode().SetActive(false); }, false},
        {"it shows again", [&] { mover.GetNode().SetActive(true); }, false},
        {"it moves on", [&] { mover.GetNode().Transform().anchoredPosition.x += 30; }, false},
        {"and on", [&] { mover.GetNode().Transform().anchoredPosition.x += 30; }, false},
        {"a mesh and the top change, the veil between them holds",
         [&] {
             mover.GetNode().Transform().anchoredPosition.x -= 60;
             top.SetColor(Color{0, 1, 1, 0.5f});
         },
         false},
        {"the held picture is swapped", [&] { picture.SetTexture(other); }, false},
        {"the mesh moves after the swap", [&] { mover.GetNode().Transform().anchoredPosition.y -= 600; }, false},
        {"the back changes", [&] { FillTexture(*stripes, 0, 255, 255); }, true},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_TRUE(DrawsAsAfresh(fresh)) << step.what;
        if (step.whole) {
            EXPECT_EQ(renderer.LastChangedPixels(), screen) << step.what;
        } else {
            EXPECT_LT(renderer.LastChangedPixels(), screen / 2) << step.what;
        }
    }
}

// A layer that held still and is then swapped for another (a level's picture when it is solved)
// is held again in the frame of the swap, so the frame after it does not draw the bottom again;
// a layer that changes every frame is not held, so its frames are not drawn twice.
TEST_F(Rendering, ASwappedLayerIsHeldAtOnceAndAChangingOneIsNot) {
    auto first = engine::Texture::Create(2, 2);
    FillTexture(*first, 255, 0, 0);
    auto second = engine::Texture::Create(2, 2);
    FillTexture(*second, 0, 0, 255);
    ui.Box("back", {0, 0, 1080, 1920}).AddComponent<engine::RawImage>().SetTexture(first);
    auto& picture = ui.Box("picture", {0, 0, 1080, 960}).AddComponent<engine::RawImage>();
    picture.SetTexture(first);
    auto& mover = Fill("mover", {200, 1200, 300, 300}, Color{1, 1, 1, 1});
    auto moves = [&] { mover.GetNode().Transform().anchoredPosition.x += 10; };
    test::OffscreenTarget fresh(108, 192);

    struct Step {
        const char* what;
        std::function<void()> change;
        std::size_t held;
    };
    const Step steps[] = {
        {"first frame", [] {}, 0},
        {"the top moves", moves, 2},
        {"it moves on", moves, 2},
        {"it moves further", moves, 2},
        {"the settled picture is swapped", [&] { picture.SetTexture(second); }, 2},
        {"the top moves after the swap", moves, 2},
        {"the picture changes again", [&] { picture.SetColor(Color{1, 1, 1, 0.5f}); }, 0},
        {"and again", [&] { picture.SetColor(Color{1, 1, 1, 0.7f}); }, 0},
        {"it holds still", moves, 2},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_TRUE(DrawsAsAfresh(fresh)) << step.what;
        EXPECT_EQ(renderer.LastHeldMeshes(), step.held) << step.what;
    }
}

// A large see-through fill (a popup's dimmer) is drawn as a copy of a picture of its colour,
// which SDL's software renderer blends faster than a fill: it must blend as the fill does, for
// each colour in turn (more colours than the renderer keeps pictures of) and under a clip.
TEST(LargeFills, BlendLikeFillsInEveryColour) {
    test::UiTestScene ui(540, 960);
    test::OffscreenTarget target(540, 960);
    engine::Renderer renderer(target.renderer);
    renderer.SetScreenFormat(target.surface->format->format);
    ui.Box("back", {0, 0, 1080, 1920}).AddComponent<engine::Image>().SetColor(Color{1, 1, 1, 1});
    auto& veil = ui.Box("veil", {0, 0, 1080, 1920}).AddComponent<engine::Image>();
    engine::Node& mask = ui.Box("mask", {0, 0, 540, 1920});
    mask.AddComponent<engine::RectMask2D>();
    auto& masked = ui.Box("masked", {0, 0, 1080, 1920}, &mask).AddComponent<engine::Image>();
    masked.SetColor(Color{0, 0, 0, 0});
    struct Case {
        Color veil;
        SDL_Color expected;
    };
    const Case cases[] = {
        {Color{0, 0, 0, 0.5f}, SDL_Color{128, 128, 128, 255}},
        {Color{1, 0, 0, 0.25f}, SDL_Color{255, 191, 191, 255}},
        {Color{0, 0, 1, 0.75f}, SDL_Color{64, 64, 255, 255}},
        {Color{0, 0, 0, 0.5f}, SDL_Color{128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        veil.SetColor(c.veil);
        renderer.DrawFrame(ui.world);
        EXPECT_TRUE(Near(target.At(400, 500), c.expected)) << c.veil.r << "," << c.veil.g << "," << c.veil.b << "," << c.veil.a;
    }
    // Inside its mask only: half the screen darkened again, the other half as before.
    masked.SetColor(Color{0, 0, 0, 0.5f});
    renderer.DrawFrame(ui.world);
    EXPECT_TRUE(Near(target.At(100, 500), SDL_Color{64, 64, 64, 255}));
    EXPECT_TRUE(Near(target.At(400, 500), SDL_Color{128, 128, 128, 255}));
}

TEST_F(Rendering, RectMaskClipsChildrenToItsRectangle) {
    engine::Node& mask = ui.Box("mask", {0, 0, 500, 1920});
    mask.AddComponent<engine::RectMask2D>();
    Fill("inside", {0, 0, 1080, 1920}, Color{0, 0, 1, 1}, &mask);
    Draw();
    EXPECT_TRUE(Near(target.At(20, 100), BLUE));
    EXPECT_TRUE(Near(target.At(80, 100), BLACK));
}

TEST_F(Rendering, LetterboxBarsStayEmpty) {
    test::UiTestScene wide(216, 192);  // twice as wide as the canvas needs
    test::OffscreenTarget wideTarget(216, 192);
    engine::Renderer wideRenderer(wideTarget.renderer);
    wide.Box("all", {-1000, -1000, 4000, 4000}).AddComponent<engine::Image>().SetColor(Color{1, 0, 0, 1});
    wideRenderer.DrawFrame(wide.world);
    EXPECT_TRUE(Near(wideTarget.At(10, 100), BLACK));
    EXPECT_TRUE(Near(wideTarget.At(108, 100), RED));
    EXPECT_TRUE(Near(wideTarget.At(205, 100), BLACK));
}

TEST_F(Rendering, SvgSpritesAreRasterisedAtTheirDrawnSize) {
    auto sprite = engine::Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
        R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/><rect x="5" y="0" width="5" height="10" fill="#0000ff"/></svg>)");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->NativeSize(), engine::Vector2(10, 10));
    auto& image = Fill("pic", {0, 0, 1000, 1000}, Color::White());
    image.SetSprite(sprite);
    Draw();
    EXPECT_TRUE(Near(target.At(20, 50), RED));
    EXPECT_TRUE(Near(target.At(80, 50), BLUE));
    EXPECT_TRUE(Near(target.At(104, 50), BLACK));
    // Drawn 100 px wide, so rasterised at about that, not at the declared 10 px.
    EXPECT_GE(sprite->TextureFor(100, 100)->Width(), 100);
}

// A picture is rasterised once: when the scene is prepared, even while it is hidden (a level's
// result), and not again on the frames that show it at that size.
TEST_F(Rendering, PicturesArePreparedWhileHiddenAndNotRasterisedAgainWhenShown) {
    auto sprite = engine::Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#0000ff"/></svg>)");
    ASSERT_TRUE(sprite);
    Fill("back", {0, 0, 1080, 1920}, Color{1, 0, 0, 1});
    engine::Node& result = ui.Box("result", {0, 0, 1080, 1920});
    auto& group = result.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    Fill("faded", {0, 0, 500, 500}, Color::White(), &result).SetSprite(sprite);
    engine::Node& hiddenNode = ui.Box("hidden", {500, 500, 300, 300});
    Fill("shown later", {0, 0, 300, 300}, Color::White(), &hiddenNode).SetSprite(sprite);
    hiddenNode.SetActive(false);

    renderer.Prepare(ui.world);
    EXPECT_EQ(sprite->RasterCount(), 2U) << "one raster per size shown";
    group.alpha = 1;
    hiddenNode.SetActive(true);
    for (int frame = 0; frame < 12; ++frame) Draw();
    EXPECT_EQ(sprite->RasterCount(), 2U);
    EXPECT_TRUE(Near(target.At(25, 25), BLUE));
    EXPECT_TRUE(Near(target.At(65, 65), BLUE));
    EXPECT_TRUE(Near(target.At(100, 180), RED));
}

TEST_F(Rendering, MirroredAndTintedPicturesKeepTheirOrientationAndColour) {
    auto sprite = engine::Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
        R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/><rect x="5" y="0" width="5" height="10" fill="#0000ff"/></svg>)");
    auto& mirrored = Fill("mirrored", {0, 0, 1000, 900}, Color::White());
    mirrored.SetSprite(sprite);
    mirrored.GetNode().Transform().pivot = {0.5f, 0};
    mirrored.GetNode().Transform().anchoredPosition.x = 500;
    mirrored.GetNode().Transform().localEulerAngles = {0, 180, 0};
    auto& tinted = Fill("tinted", {0, 1000, 1000, 900}, Color{1, 1, 1, 0.5f});
    tinted.SetSprite(sprite);
    // A rotated copy goes through the triangle path; it must agree.
    auto& turned = Fill("turned", {0, 0, 100, 100}, Color::White(), &tinted.GetNode());
    turned.SetSprite(sprite);
    turned.GetNode().Transform().localEulerAngles = {0, 0, 0.001f};
    Draw();
    EXPECT_TRUE(Near(target.At(20, 45), BLUE));
    EXPECT_TRUE(Near(target.At(80, 45), RED));
    EXPECT_TRUE(Near(target.At(20, 150), SDL_Color{128, 0, 0, 255}));
    EXPECT_TRUE(Near(target.At(80, 150), SDL_Color{0, 0, 128, 255}));
    EXPECT_TRUE(Near(target.At(2, 105), RED));
    EXPECT_TRUE(Near(target.At(8, 105), BLUE));
}

TEST_F(Rendering, TextDrawsGlyphsInItsColourInsideItsRectangle) {
    auto& text = ui.Box("label", {0, 0, 1080, 400}).AddComponent<engine::Text>();
    text.fontSize = 300;
    text.SetColor(Color{1, 1, 1, 1});
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.SetText("<color=#ff0000>II</color>");
    Draw();
    int red = 0;
    int other = 0;
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 108; ++x) {
            const SDL_Color c = target.At(x, y);
            if (c.r > 200 && c.g < 60 && c.b < 60) {
                ++red;
                EXPECT_LT(y, 40) << "glyphs stay in the label's rectangle";
            } else if (c.r > 60 || c.g > 60 || c.b > 60) {
                ++other;
            }
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_LT(other, red);
}

TEST_F(Rendering, SavePngWritesTheFrame) {
    Fill("back", {0, 0, 1080, 1920}, Color{0, 0, 1, 1});
    test::TempDir dir;
    const auto path = dir.Path() / "shot.png";
    ASSERT_TRUE(renderer.SavePng(ui.world, path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 108);
    EXPECT_EQ(loaded->h, 192);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_TRUE(Near(SDL_Color{p[0], p[1], p[2], p[3]}, BLUE));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    EXPECT_FALSE(renderer.SavePng(ui.world, (dir.Path() / "missing" / "dir" / "x.png").string()));
}

}  // namespace
