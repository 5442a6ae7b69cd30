/*
 * Sizes, draws, places and fades a one-line text pill. Show picks the type size first, because the
 * text's width at that size decides the pill's width, which in turn decides the sprite and the
 * position. Positions are pill centres measured from the canvas's lower-left corner. Show and Hide
 * both stop the group's running fade before starting their own, and the node stays active until a
 * fade-out completes.
 */
#include "puzzle/LevelPrompt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "puzzle/CanvasUnits.h"
#include "puzzle/PuzzleObject.h"

namespace {

constexpr engine::Color INK{0.35f, 0.20f, 0.12f, 1};
constexpr float CANVAS_WIDTH = CanvasUnits::WIDTH, CANVAS_HEIGHT = CanvasUnits::HEIGHT;
// What the HUD covers: its top bar, and its hint and win buttons at the bottom.
constexpr float HUD_TOP_BAR = 250, HUD_BUTTONS_TOP = 340;
constexpr float GAP = 14;
constexpr float SIZE_STEP = 2;
// Rendered type runs a little wider than measured at small screen sizes (hinting).
constexpr float TYPE_SLACK = 1.06f;

// The pill drawn for its own width, so its rounded ends stay round: the HUD's cream pill with
// its brown outline, shadow and shine (docs/art-style.md).
std::shared_ptr<engine::Sprite> PillFor(float width) {
    const int w = static_cast<int>(std::ceil(width)), h = static_cast<int>(LevelPrompt::HEIGHT);
    const int faceWidth = w - 8, radius = h / 2 - 4, shineWidth = std::max(10, w / 2 - 40);
    char svg[768];
    std::snprintf(svg, sizeof svg,
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">)"
                  R"(<rect x="4" y="10" width="%d" height="%d" rx="%d" fill="#e2c9a0"/>)"
                  R"(<rect x="4" y="4" width="%d" height="%d" rx="%d" fill="#fff4dc" stroke="#7a4a2a" stroke-width="6"/>)"
                  R"(<rect x="%d" y="14" width="%d" height="10" rx="5" fill="#ffffff" fill-opacity="0.7"/></svg>)",
                  w, h, w, h, faceWidth, h - 12, radius, faceWidth, h - 14, radius, (w - shineWidth) / 2, shineWidth);
    return engine::Sprite::FromSvg(svg, "PromptPill");
}

// Measured the way the label lays itself out: bold, on one line, at scale 1.
float TextWidth(const std::string& text, float fontSize) {
    engine::Node probe("PromptMeasure");
    auto& label = probe.AddComponent<engine::Text>();
    label.fontSize = fontSize;
    label.fontStyle = engine::FontStyle::Bold;
    label.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    label.SetText(text);
    return label.preferredWidth() * TYPE_SLACK;
}

// Rectangles that only touch along an edge count as not overlapping, which lets a pill stand
// directly against the target's margin.
float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x), h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

LevelPrompt& LevelPrompt::Build(engine::Node& canvas) {
    engine::Node& node = canvas.CreateChild("LevelPrompt");
    auto& t = node.Transform();
    // Anchoring to the lower-left corner lets Show assign the result of Place directly as the
    // anchored position.
    t.anchorMin = t.anchorMax = {0, 0};
    t.sizeDelta = {MAX_WIDTH, HEIGHT};
    auto& prompt = node.AddComponent<LevelPrompt>();
    auto& group = node.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;
    prompt.Group = &group;

    auto& pill = node.AddComponent<engine::Image>();
    pill.raycastTarget = false;
    prompt.Pill = &pill;

    engine::Node& text = node.CreateChild("Text");
    auto& tt = text.Transform();
    tt.anchorMin = {0, 0};
    tt.anchorMax = {1, 1};
    tt.sizeDelta = {0, 0};
    tt.anchoredPosition = {0, 3};  // the pill's face sits above its shadow
    auto& label = text.AddComponent<engine::Text>();
    label.fontStyle = engine::FontStyle::Bold;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    label.raycastTarget = false;
    label.SetColor(INK);
    prompt.Label = &label;
    node.SetActive(false);
    return prompt;
}

// Tries 44, 42 and so on down to 34. A text 700 wide at 44 needs 780 with padding, more than the
// 740 allowed, so it is set smaller. The loop stops at 34 even if the text is still too wide; Fits
// tells these cases apart.
float LevelPrompt::FontSizeFor(const std::string& prompt) {
    float size = FONT_SIZE;
    while (size > MIN_FONT_SIZE && TextWidth(prompt, size) + 2 * PADDING > MAX_WIDTH) size -= SIZE_STEP;
    return size;
}

bool LevelPrompt::Fits(const std::string& prompt) { return TextWidth(prompt, MIN_FONT_SIZE) + 2 * PADDING <= MAX_WIDTH; }

// Expects a width of at most MAX_WIDTH, since a wider pill would make low exceed high, which
// std::clamp does not allow. Show caps the width for this reason.
engine::Vector2 LevelPrompt::Place(const std::optional<engine::Rect>& target, float width) {
    const float topY = CANVAS_HEIGHT - HUD_TOP_BAR - GAP - HEIGHT / 2, bottomY = HUD_BUTTONS_TOP + GAP + HEIGHT / 2;
    const engine::Vector2 top{CANVAS_WIDTH / 2, topY};
    if (!target) return top;
    // The target with a little room around it, so the pill never touches where the player draws.
    const engine::Rect around{target->x - GAP, target->y - GAP, target->width + 2 * GAP, target->height + 2 * GAP};
    // Under the top bar: centred, else beside the target (within the free width under the bar);
    // then above the bottom buttons, where it would cover the characters' feet.
    const float low = CANVAS_WIDTH / 2 - MAX_WIDTH / 2 + width / 2, high = CANVAS_WIDTH / 2 + MAX_WIDTH / 2 - width / 2;
    // In order of preference. For a pill 300 wide, low is 320 and high is 760. A target from x =
    // 300 to 400 just under the bar has its margin at 286 to 414: the centred pill (390 to 690)
    // overlaps it, the left one is clamped to 320 and overlaps too, and the right one at 564
    // starts exactly at 414 and is taken.
    const engine::Vector2 candidates[] = {
        top,
        {std::clamp(around.x - width / 2, low, high), topY},
        {std::clamp(around.xMax() + width / 2, low, high), topY},
        {CANVAS_WIDTH / 2, bottomY},
    };
    engine::Vector2 best = top;
    float bestOverlap = -1;
    for (const engine::Vector2& centre : candidates) {
        const float overlap = OverlapArea(around, {centre.x - width / 2, centre.y - HEIGHT / 2, width, HEIGHT});
        if (overlap <= 0) return centre;
        // When no candidate is free, the smallest overlap wins, and an earlier candidate wins a
        // tie. The starting -1 means nothing has been compared yet.
        if (bestOverlap < 0 || overlap < bestOverlap) {
            bestOverlap = overlap;
            best = centre;
        }
    }
    return best;
}

void LevelPrompt::Show(const std::string& prompt, const std::optional<engine::Rect>& target) {
    engine::Node& node = GetNode();
    engine::Tweens::Kill(*Group);
    if (prompt.empty() || !Label || !Group) {
        node.SetActive(false);
        return;
    }
    const float fontSize = FontSizeFor(prompt);
    Label->fontSize = fontSize;
    Label->SetText(prompt);
    const float width = std::min(MAX_WIDTH, TextWidth(prompt, fontSize) + 2 * PADDING);
    // The sprite is redrawn only when the rounded-up width has changed, so a prompt of equal width
    // reuses it.
    if (Pill && (!Pill->sprite() || std::abs(Pill->sprite()->NativeSize().x - std::ceil(width)) > 0.5f)) Pill->SetSprite(PillFor(width));
    auto& t = node.Transform();
    t.sizeDelta = {width, HEIGHT};
    t.anchoredPosition = Place(target, width);
    node.SetActive(true);
    // Starting at zero keeps the pill invisible during the delay; it is fully opaque 0.65 seconds
    // after the call.
    Group->alpha = 0;
    engine::Tweens::Fade(*Group, 1, FADE_SECONDS)->SetDelay(FADE_IN_DELAY);
}

void LevelPrompt::ShowFor(const PuzzleObject& puzzle) {
    std::optional<engine::Rect> target;
    // Without target corners the box stays empty, and Place then picks the top centre.
    if (puzzle.DrawRectPoints()) target = CanvasUnits(GetNode()).BoxOf(*puzzle.DrawRectPoints());
    Show(puzzle.Prompt, target);
}

void LevelPrompt::Hide() {
    engine::Node& node = GetNode();
    if (!node.ActiveSelf() || !Group) return;
    engine::Tweens::Kill(*Group);
    engine::Ref<engine::Node> fading = &node;
    engine::Tweens::Fade(*Group, 0, FADE_SECONDS)->OnComplete([fading] {
        if (fading) fading->SetActive(false);
    });
}

// Also true during the fade-in delay and until a fade-out has finished.
bool LevelPrompt::IsShown() const { return GetNode().ActiveSelf(); }
