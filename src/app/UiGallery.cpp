/*
 * Builds one scene that shows the UI widgets side by side on a canvas of 1080 by 1920 units.
 * BuildUiGallery creates the canvas, then works down the page, handing positions to a
 * GalleryBuilder whose helpers create nodes and attach components. Coordinates count from the
 * parent's lower-left corner, so y falls as the code goes on. Pictures come from inline SVG, from
 * pixels written in code or from a generated mesh; the skeletons and the video clip are loaded by
 * path.
 */
#include "app/UiGallery.h"

#include <SDL.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/video/VideoPlayer.h"

namespace app {

namespace {

using engine::Color;
using engine::Node;
using engine::Rect;
using engine::TextAnchor;

// Takes 0xRRGGBB and turns each byte into a share of 255: 0xe76f51 gives 231, 111 and 81, so about
// 0.91, 0.44 and 0.32. Opacity is not part of the number; it comes in `alpha`, from 0 to 1.
Color Hex(unsigned rgb, float alpha = 1) {
    return Color{static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                 static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

const Color INK = Hex(0x2b2d42);
const Color PAPER = Hex(0xf4efe6);
const Color CAPTION = Hex(0x6c6f7d);

// The sprite is made once and shared by the callers, so a change to it shows in each panel. The
// outline starts at 1 and its corners have radius 14, so they end 15 units in; the border of 18
// covers them whole and leaves a strip of 28 (64 - 36) to stretch.
std::shared_ptr<engine::Sprite> RoundedBox() {
    static const auto sprite = engine::Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
        R"(<rect x="1" y="1" width="62" height="62" rx="14" ry="14" fill="#ffffff"/></svg>)",
        "RoundedBox");
    if (sprite) sprite->SetBorder({18, 18, 18, 18});
    return sprite;
}

// Made once, like RoundedBox. The outline's polygon uses the raw-string delimiter `svg` because
// its `url(#g)"` contains the two characters that would end a plain raw string.
std::shared_ptr<engine::Sprite> Gem() {
    static const auto sprite = engine::Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100" viewBox="0 0 120 100">)"
        R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)"
        R"(<stop offset="0" stop-color="#7ee8fa"/><stop offset="1" stop-color="#2f6fdb"/></linearGradient></defs>)"
        R"svg(<polygon points="25,5 95,5 118,35 60,98 2,35" fill="url(#g)" stroke="#1d3f8f" stroke-width="4"/>)svg"
        R"(<polygon points="25,5 45,35 2,35" fill="#b8f3ff"/><polygon points="95,5 75,35 118,35" fill="#4a8ff0"/>)"
        R"(<polygon points="45,35 75,35 60,98" fill="#5aa7f5"/></svg>)",
        "Gem");
    return sprite;
}

// The red circle to the left makes the drawing lopsided, so the mirrored copy in the gallery can
// be told from the plain one.
std::shared_ptr<engine::Sprite> Hand() {
    static const auto sprite = engine::Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="100" viewBox="0 0 80 100">)"
        R"svg(<path d="M30 95 L30 40 Q30 30 38 30 Q46 30 46 40 L46 20 Q46 8 56 8 Q66 8 66 20 L66 70 Q66 95 45 95 Z")svg"
        R"svg( fill="#ffd3a8" stroke="#8a5a3c" stroke-width="4"/><circle cx="16" cy="50" r="10" fill="#e76f51"/></svg>)svg",
        "Hand");
    return sprite;
}

// A checkerboard made pixel by pixel, as a video frame or a downloaded picture would arrive.
std::shared_ptr<engine::Texture> Checker() {
    auto texture = engine::Texture::Create(64, 64);
    SDL_Surface* s = texture->Pixels();
    for (int y = 0; y < 64; ++y) {
        // Steps by pitch, not by 64 * 4, since a surface row may carry padding bytes at its end.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < 64; ++x) {
            // Squares are 16 pixels wide, four to a side. At x 20, y 5 the sum is 1 + 0, odd, so
            // the pixel is white; at 0, 0 it is even and takes the sand colour.
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            Uint8* p = row + x * 4;
            p[0] = dark ? 233 : 255;
            p[1] = dark ? 196 : 255;
            p[2] = dark ? 106 : 255;
            p[3] = 255;
        }
    }
    texture->MarkChanged();
    texture->SetSmooth(false);
    return texture;
}

// A mesh graphic: a five-pointed star filled as a fan of triangles, yellow at the centre
// shading to orange at the tips.
class GalleryStar : public engine::MaskableGraphic {
protected:
    // Vertex 0 is the centre and 1 to 10 are the rim, starting straight up (pi / 2) and going on
    // in steps of 36 degrees. Even steps are tips, odd ones the notches between them. In the
    // gallery's 200 by 200 box the tips lie 100 from the centre and the notches 45. Colours are
    // set per vertex, and blending them across a triangle gives the shading.
    void OnPopulateMesh(engine::VertexHelper& mesh) override {
        const Rect r = Transform().rect();
        const engine::Vector2 c = r.center();
        const float outer = std::min(r.width, r.height) / 2;
        const float inner = outer * 0.45f;
        mesh.AddVert({c.x, c.y, 0}, Hex(0xffe066), {0.5f, 0.5f});
        for (int i = 0; i < 10; ++i) {
            const float angle = std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
            const float radius = i % 2 == 0 ? outer : inner;
            mesh.AddVert({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle), 0},
                         i % 2 == 0 ? Hex(0xf77f00) : Hex(0xfcbf49), {0, 0});
        }
        // The modulo closes the fan: for i = 9 the triangle is 0, 10, 1.
        for (int i = 0; i < 10; ++i) mesh.AddTriangle(0, 1 + i, 1 + (i + 1) % 10);
    }
};

// Creates widgets under one canvas node, which it refers to without owning, so that node must
// outlive it. Box, Stretch, Panel and Label return references so that the Make methods can adjust
// and wire up what was just made.
class GalleryBuilder {
public:
    explicit GalleryBuilder(Node& canvas) : _canvas(canvas) {}

    // A node at `r` (canvas units, lower-left origin) under `parent`.
    Node& Box(const std::string& name, Rect r, Node* parent = nullptr) {
        Node& node = (parent != nullptr ? *parent : _canvas).CreateChild(name);
        auto& t = node.Transform();
        // Both anchors and the pivot at the lower-left corner make the position an offset from the
        // parent's corner and sizeDelta the plain size. Code that moves the pivot later has to
        // correct the position too, as MakeSpinner does.
        t.anchorMin = t.anchorMax = {0, 0};
        t.pivot = {0, 0};
        t.anchoredPosition = {r.x, r.y};
        t.sizeDelta = {r.width, r.height};
        return node;
    }
    // Fills its parent.
    static Node& Stretch(Node& parent, const std::string& name) {
        Node& node = parent.CreateChild(name);
        auto& t = node.Transform();
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        // With the anchors on opposite corners sizeDelta is the difference from the parent's size,
        // so zero means the same size.
        t.sizeDelta = {0, 0};
        return node;
    }
    engine::Image& Panel(Node& node, Color color) {
        auto& image = node.AddComponent<engine::Image>();
        image.SetSprite(RoundedBox());
        image.type = engine::Image::Type::Sliced;
        image.SetColor(color);
        return image;
    }
    engine::Text& Label(Node& node, const std::string& text, float size, Color color, TextAnchor align) {
        auto& label = node.AddComponent<engine::Text>();
        label.SetText(text);
        label.fontSize = size;
        label.SetColor(color);
        label.alignment = align;
        // Text takes no pointer hits, so a label stretched over a button does not come between the
        // pointer and the button's panel.
        label.raycastTarget = false;
        return label;
    }
    void Caption(const std::string& text, float y) {
        Label(Box("caption", {60, y, 960, 44}), text, 34, CAPTION, TextAnchor::LowerLeft);
    }

    engine::Button& MakeButton(const std::string& text, Rect r, Color color, bool interactable) {
        Node& node = Box("Button " + text, r);
        auto& image = Panel(node, color);
        auto& button = node.AddComponent<engine::Button>();
        button.targetGraphic = &image;
        button.SetInteractable(interactable);
        Label(Stretch(node, "Text"), text, 44, Color::White(), TextAnchor::MiddleCenter).fontStyle =
            engine::FontStyle::Bold;
        return button;
    }

    // The mark is 52 wide and set in by 14, which centres it in the box of 80 (14 + 52 + 14). The
    // frame lies over the background and ignores the pointer, leaving hits to the background.
    void MakeToggle(const std::string& text, float x, float y, bool on) {
        Node& node = Box("Toggle " + text, {x, y, 420, 90});
        auto& toggle = node.AddComponent<engine::Toggle>();
        Node& box = Box("Background", {0, 5, 80, 80}, &node);
        auto& back = Panel(box, Hex(0xffffff));
        Panel(Box("Frame", {0, 0, 80, 80}, &box), Hex(0x8d99ae, 0.35f)).raycastTarget = false;
        Node& check = Box("Checkmark", {14, 14, 52, 52}, &box);
        toggle.targetGraphic = &back;
        toggle.graphic = &Panel(check, Hex(0x2a9d8f));
        toggle.SetIsOnWithoutNotify(on);
        Label(Box("Label", {100, 0, 320, 90}, &node), text, 40, INK, TextAnchor::MiddleLeft);
    }

    void MakeSlider(float value, float y) {
        Node& node = Box("Slider", {60, y, 700, 60});
        auto& slider = node.AddComponent<engine::Slider>();
        Panel(Box("Background", {0, 20, 700, 20}, &node), Hex(0xd9d4cb));
        Node& fillArea = Box("Fill Area", {0, 20, 700, 20}, &node);
        Node& fill = Stretch(fillArea, "Fill");
        Panel(fill, Hex(0xe76f51));
        Node& handleArea = Box("Handle Area", {0, 0, 700, 60}, &node);
        Node& handle = handleArea.CreateChild("Handle");
        // Only the width is given. The ring on the handle is 60 by 60 and counts on the handle
        // being as tall as its 60 unit area.
        handle.Transform().sizeDelta = {60, 0};
        Panel(handle, Hex(0xffffff));
        Panel(Box("Ring", {0, 0, 60, 60}, &handle), Hex(0xe76f51, 0.5f)).raycastTarget = false;
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        slider.SetValueWithoutNotify(value);
        Label(Box("Value", {730, 0, 300, 60}, &node), "35 %", 40, INK, TextAnchor::MiddleLeft);
    }

    void MakeInput(Rect r, const std::string& text, const std::string& hint, engine::InputField::ContentType type) {
        Node& node = Box("Input", r);
        Panel(node, Color::White());
        auto& field = node.AddComponent<engine::InputField>();
        field.contentType = type;
        // The text area is set in by 24 on both sides, hence the 48: a field 440 wide leaves 392.
        // Hint and typed text stretch over the same area, so they start at the same place.
        Node& inner = Box("Text Area", {24, 0, r.width - 48, r.height}, &node);
        auto& hintLabel = Label(Stretch(inner, "Placeholder"), hint, 40, Hex(0x8d99ae), TextAnchor::MiddleLeft);
        hintLabel.fontStyle = engine::FontStyle::Italic;
        field.placeholder = &hintLabel;
        field.textComponent = &Label(Stretch(inner, "Text"), "", 40, INK, TextAnchor::MiddleLeft);
        field.SetTextWithoutNotify(text);
    }

    void MakeIconRow() {
        Node& row = Box("Layout row", {60, 430, 560, 110});
        auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
        layout.spacing = 10;
        layout.padding = {10, 10, 0, 0};
        layout.childAlignment = TextAnchor::MiddleLeft;
        const unsigned colors[] = {0xe63946, 0xf4a261, 0xe9c46a, 0x2a9d8f, 0x457b9d};
        for (unsigned c : colors) {
            // The icons are made at 0, 0 because the layout group places them. Five of 90, four
            // gaps of 10 and the padding of 10 at either end take 510 of the row's 560.
            Node& icon = Box("Icon", {0, 0, 90, 90}, &row);
            Panel(icon, Hex(c));
        }
    }

    void MakeSpinner() {
        Node& node = Box("Spinner", {700, 430, 110, 110});
        // Turning has to go round the middle, so the pivot moves there and the position with it:
        // 700 + 55 and 430 + 55. With the old position the gem would sit 55 too far left and down.
        node.Transform().pivot = {0.5f, 0.5f};
        node.Transform().anchoredPosition = {755, 485};
        auto& image = node.AddComponent<engine::Image>();
        image.SetSprite(Gem());
        image.preserveAspect = true;
        auto& animator = node.AddComponent<engine::Animator>();
        // Both states are one second long and repeat. Normal holds the angle at 0; Loading turns
        // clockwise once per pass, so a quarter of the way through it is at -90.
        animator.AddState({"Normal", 1, true, [](Node& n, float) { n.Transform().localEulerAngles.z = 0; }});
        animator.AddState(
            {"Loading", 1, true, [](Node& n, float t) { n.Transform().localEulerAngles.z = -360 * t; }});
        animator.AddTransition({"", "Loading", "Loading", true, false});
        animator.SetBool("Loading", true);
        // Stand still at a readable angle in a single-frame picture.
        node.Transform().localEulerAngles.z = -20;
        Label(Box("Spinner label", {850, 430, 200, 110}), "<i>animator</i>", 32, CAPTION, TextAnchor::MiddleLeft);
    }

    void MakeScrollView() {
        Node& view = Box("Scroll View", {60, 150, 560, 220});
        Panel(view, Hex(0xffffff));
        view.AddComponent<engine::RectMask2D>();
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.vertical = false;
        Node& content = Box("Content", {0, 0, 900, 220}, &view);
        auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
        layout.spacing = 16;
        layout.padding = {16, 16, 0, 0};
        layout.childAlignment = TextAnchor::MiddleLeft;
        // Lets the content outgrow its initial 900 to what the tiles need: 6 * 160, five gaps of
        // 16 and 16 at either end, 1072 in all. The view is 560 wide, which leaves 512 to scroll.
        layout.fitContent = true;
        for (int i = 1; i <= 6; ++i) {
            Node& tile = Box("Tile", {0, 0, 160, 180}, &content);
            Panel(tile, Hex(i % 2 == 0 ? 0x8ecae6 : 0x219ebc));
            Label(Stretch(tile, "Number"), std::to_string(i), 64, Color::White(), TextAnchor::MiddleCenter).fontStyle =
                engine::FontStyle::Bold;
        }
        // Once moved 90 left, the first tile runs from -74 to 86 and the fourth from 454 to 614,
        // so both edges of the 560 wide view cut through a tile.
        scroll.content = &content;
        // Scrolled a little, so the clipping shows on both sides.
        content.Transform().anchoredPosition.x = -90;
    }

    void MakeMeshAndGroup() {
        Box("Star", {660, 160, 200, 200}).AddComponent<GalleryStar>();
        Node& faded = Box("Faded group", {880, 160, 160, 200});
        faded.AddComponent<engine::CanvasGroup>().alpha = 0.4f;
        Panel(faded, Hex(0x6a4c93));
        Label(Stretch(faded, "Text"), "<b>40%</b>\nalpha", 36, Color::White(), TextAnchor::MiddleCenter);
    }

    // Media: two animated skeletons beside the title (the cat mirrored), confetti thrown from under
    // the title, and the sample promo GIF playing in the footer.
    void MakeMedia() {
        Node& boy = Box("Boy", {100, 1795, 0, 0});
        boy.Transform().localScale = {0.25f, 0.25f, 1};
        auto& boyGraphic = boy.AddComponent<engine::SkeletonGraphic>();
        // The animation is set only when the skeleton data was accepted, so a failed load does not
        // reach AnimationState.
        if (boyGraphic.SetSkeletonDataPath("skeletons/boy")) boyGraphic.AnimationState()->SetAnimation(0, "boy_b", true);
        Node& cat = Box("Cat", {990, 1800, 0, 0});
        cat.Transform().localScale = {0.4f, 0.4f, 1};
        cat.Transform().localEulerAngles = {0, 180, 0};
        cat.AddComponent<engine::SkeletonGraphic>().SetSkeletonDataPath("skeletons/cat");

        auto& confetti = Box("Confetti", {540, 1770, 0, 0}).AddComponent<engine::ParticleSystem>();
        // The preset replaces the whole settings struct, so it must come before the single fields
        // that override it.
        confetti.settings = engine::ParticleSettings::Confetti();
        confetti.settings.looping = true;
        confetti.settings.duration = 2.5f;
        confetti.settings.bursts = {{0, 70}};
        confetti.settings.speedMin = 500;
        confetti.settings.speedMax = 900;
        confetti.settings.spread = 120;
        confetti.settings.sizeMin = 12;
        confetti.settings.sizeMax = 20;
        // Started once the settings are complete. The 30 steps of 1/60 second below put it half a
        // second ahead.
        confetti.Play();
        // Already in flight in a picture of the first frames.
        for (int step = 0; step < 30; ++step) confetti.Simulate(1.0f / 60);

        Node& screen = Box("Promo video", {840, 35, 180, 101});
        auto& video = screen.AddComponent<engine::VideoPlayer>();
        auto& image = screen.AddComponent<engine::RawImage>();
        // A dark box until the clip is prepared; prepareCompleted then turns the tint white so
        // that the frames keep their own colours.
        image.SetColor(INK);
        video.SetClip("video/promo");
        video.isLooping = true;
        video.SetTargetImage(&image);
        video.prepareCompleted = [](engine::VideoPlayer& player) {
            if (auto* raw = player.GetComponent<engine::RawImage>()) raw->SetColor(Color::White());
        };
        video.playOnAwake = true;
    }

private:
    Node& _canvas;
};

}  // namespace

void BuildUiGallery(engine::Scene& scene) {
    Node& canvasNode = scene.CreateRoot("Canvas");
    canvasNode.AddComponent<engine::CanvasScaler>();
    canvasNode.AddComponent<engine::Canvas>();
    GalleryBuilder ui(canvasNode);
    ui.Box("Background", {0, 0, 1080, 1920}).AddComponent<engine::Image>().SetColor(PAPER);

    ui.Label(ui.Box("Title", {0, 1790, 1080, 100}), "<b>Sketchfill</b> UI gallery", 72, INK, TextAnchor::MiddleCenter);

    ui.Caption("Images: plain, translucent, vector, raw texture, mirrored", 1740);
    ui.Box("Plain", {60, 1560, 160, 160}).AddComponent<engine::Image>().SetColor(Hex(0xe63946));
    ui.Box("Translucent", {140, 1520, 160, 160}).AddComponent<engine::Image>().SetColor(Hex(0x457b9d, 0.6f));
    auto& gem = ui.Box("Vector", {340, 1540, 200, 170}).AddComponent<engine::Image>();
    gem.SetSprite(Gem());
    gem.preserveAspect = true;
    ui.Box("Raw", {580, 1540, 170, 170}).AddComponent<engine::RawImage>().SetTexture(Checker());
    ui.Box("Hand", {790, 1540, 100, 130}).AddComponent<engine::Image>().SetSprite(Hand());
    Node& handMirrored = ui.Box("Hand mirrored", {900, 1540, 100, 130});
    // The half turn goes round the pivot, so the pivot moves to the middle, at x = 900 + 50.
    // Turned about its left edge the hand would land on 800 to 900, over the plain one.
    handMirrored.Transform().pivot = {0.5f, 0};
    handMirrored.Transform().anchoredPosition.x = 950;
    handMirrored.Transform().localEulerAngles = {0, 180, 0};
    handMirrored.AddComponent<engine::Image>().SetSprite(Hand());

    ui.Caption("Rich text: tags, alignment, wrapping", 1460);
    Node& textPanel = ui.Box("Text panel", {60, 1170, 960, 280});
    ui.Panel(textPanel, Color::White());
    // Positions here are relative to the panel, not the canvas. In the blue tag the last two
    // digits are opacity: 0x80 is 128 of 255, about half.
    ui.Label(ui.Box("Rich", {24, 110, 600, 160}, &textPanel),
             "<b>Bold</b>, <color=red>red</color>, <color=#2a9d8f>teal</color>, <color=orange>orange</color> and "
             "<color=#3a86ff80>half-transparent blue</color> text that wraps onto a second line.",
             38, INK, TextAnchor::UpperLeft);
    ui.Label(ui.Box("Right", {640, 110, 296, 160}, &textPanel), "Right-aligned\n<size=56><b>+250</b></size>", 38,
             Hex(0x6a4c93), TextAnchor::UpperRight);
    ui.Label(ui.Box("Centre", {24, 12, 912, 90}, &textPanel), "<color=#e76f51>LEVEL</color> <b>12</b>", 60, INK,
             TextAnchor::MiddleCenter);

    ui.Caption("Buttons: interactable and not", 1110);
    ui.MakeButton("Next", {60, 1000, 300, 100}, Hex(0x2a9d8f), true);
    ui.MakeButton("Claim", {390, 1000, 300, 100}, Hex(0xe76f51), true);
    ui.MakeButton("Hint", {720, 1000, 300, 100}, Hex(0x2a9d8f), false);

    ui.Caption("Toggles: on and off", 960);
    ui.MakeToggle("Music on", 60, 860, true);
    ui.MakeToggle("Sound off", 540, 860, false);

    ui.Caption("Slider", 820);
    ui.MakeSlider(0.35f, 750);

    ui.Caption("Text input: integer and placeholder", 700);
    ui.MakeInput({60, 590, 440, 100}, "123", "Level number", engine::InputField::ContentType::IntegerNumber);
    ui.MakeInput({540, 590, 480, 100}, "", "Type here", engine::InputField::ContentType::Standard);

    ui.Caption("Row layout and a state-animated spinner", 550);
    ui.MakeIconRow();
    ui.MakeSpinner();

    ui.Caption("Masked scroll view, mesh graphic, faded group", 390);
    ui.MakeScrollView();
    ui.MakeMeshAndGroup();

    // Ends at 820, which leaves room for the promo video starting at 840.
    ui.Label(ui.Box("Footer", {60, 30, 760, 100}), "Canvas 1080 × 1920, letterboxed to the window.", 28, CAPTION,
             TextAnchor::MiddleLeft);
    ui.MakeMedia();
}

}  // namespace app
