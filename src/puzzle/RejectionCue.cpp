/*
 * Plays a short animated reply to a refused drawing: a copy of the stroke that turns red and
 * shakes, plus a caption placed near it. Show is the entry point; it creates the nodes on first
 * use through Build, clears any running cue through Hide, fills in stroke and caption, then starts
 * the tweens. The final fade ends in Hide, which leaves the nodes in place for reuse. When a
 * CaptionLayer is set, the caption lives outside this node, so visibility and fading are applied
 * to two canvas groups in step.
 */
#include "puzzle/RejectionCue.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "puzzle/MyFunc.h"
#include "puzzle/PuzzleJudgement.h"
#include "recognition/DrawDetector.h"
#include "recognition/UILineRenderer.h"

namespace {

// The palette's accent red and the HUD's ink; the caption sits on the HUD's cream pill.
constexpr engine::Color RED{0xe8 / 255.0f, 0x55 / 255.0f, 0x3e / 255.0f, 1};
constexpr engine::Color INK{0.35f, 0.20f, 0.12f, 1};
constexpr float FONT_SIZE = 44;
constexpr float CAPTION_HEIGHT = 104;
// A bold character of the HUD font is about this share of the font size wide.
constexpr float CHARACTER_WIDTH = 0.56f;
constexpr float CAPTION_PADDING = 84;
constexpr float CAPTION_GAP = 40;
constexpr float SHAKE_UNITS = 26;
// Keep the caption in the open middle of the 1080 x 1920 canvas, clear of the HUD's bars.
constexpr float SAFE_BOTTOM = 330;
constexpr float SAFE_TOP = 1640;
constexpr float SIDE_MARGIN = 24;

}  // namespace

// Picks the words from the test that decided. A rival with the friendly name "a star" gives "That
// looks like a star"; a rival without one gets the same text as a failed shape, which leaves the
// switch by `break`.
std::string RejectionCue::Caption(const PuzzleJudgement& judgement) {
    switch (judgement.DecidedBy()) {
        case PuzzleJudgement::Decider::None: return "";
        case PuzzleJudgement::Decider::Rival:
            if (!judgement.friendlyName.empty()) return "That looks like " + judgement.friendlyName;
            return "Try another shape";
        case PuzzleJudgement::Decider::Place: return "Draw it where it belongs";
        case PuzzleJudgement::Decider::Size: return "Draw it bigger";
        case PuzzleJudgement::Decider::Shape: break;
    }
    return "Try another shape";
}

// False before the first Build, and also once the fade has reached zero.
bool RejectionCue::IsShowing() const { return _group && GetNode().ActiveSelf() && _group->alpha > 0; }

// Needs Build to have run, because _group is used without a test.
void RejectionCue::SetShown(bool shown) {
    GetNode().SetActive(shown);
    _group->alpha = shown ? 1.0f : 0.0f;
    if (_captionGroup) {
        _captionGroup->GetNode().SetActive(shown);
        _captionGroup->alpha = _group->alpha;
    }
}

void RejectionCue::Build() {
    // The nodes are made once, so CaptionLayer has to be set before the first refused drawing; the
    // caption's parent is not changed later.
    if (_group) return;
    engine::Node& node = GetNode();
    auto& group = node.AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    group.blocksRaycasts = false;
    _group = &group;

    engine::Node& stroke = node.CreateChild("Stroke");
    stroke.Transform().anchorMin = {0, 0};
    stroke.Transform().anchorMax = {1, 1};
    stroke.Transform().sizeDelta = {0, 0};
    auto& line = stroke.AddComponent<UILineRenderer>();
    line.relativeSize = true;
    line.raycastTarget = false;
    _strokeNode = &stroke;
    _line = &line;

    engine::Node& layer = CaptionLayer ? *CaptionLayer : node;
    if (CaptionLayer) {
        // The layer needs a group of its own because fading this node's group does not reach a
        // caption that sits elsewhere.
        auto& captionGroup = layer.AddComponent<engine::CanvasGroup>();
        captionGroup.interactable = false;
        captionGroup.blocksRaycasts = false;
        _captionGroup = &captionGroup;
    }
    engine::Node& caption = layer.CreateChild("Caption");
    // Anchored at the lower-left corner with a centred pivot, so PlaceCaption can give the
    // caption's middle in units from that corner.
    caption.Transform().anchorMin = caption.Transform().anchorMax = {0, 0};
    caption.Transform().pivot = {0.5f, 0.5f};
    auto& pill = caption.AddComponent<engine::Image>();
    pill.SetSprite(engine::Sprite::Load("art/ui/pill_cream"));
    pill.raycastTarget = false;
    engine::Node& label = caption.CreateChild("Text");
    label.Transform().anchorMin = {0, 0};
    label.Transform().anchorMax = {1, 1};
    label.Transform().sizeDelta = {0, 0};
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = FONT_SIZE;
    text.fontStyle = engine::FontStyle::Bold;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // The pill's width is only an estimate; overflow keeps a slightly longer text on one line
    // instead of wrapping it.
    text.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text.raycastTarget = false;
    text.SetColor(INK);
    _captionNode = &caption;
    _text = &text;
}

void RejectionCue::Hide() {
    if (!_group) return;
    // Tweens are stopped before the state is reset; otherwise a delayed fade from the previous cue
    // would go on to dim the next one.
    engine::Tweens::Kill(*_group);
    if (_captionGroup) engine::Tweens::Kill(*_captionGroup);
    if (_line) engine::Tweens::Kill(*_line);
    if (_strokeNode) engine::Tweens::Kill(*_strokeNode);
    if (_captionNode) engine::Tweens::Kill(*_captionNode);
    _captionText.clear();
    SetShown(false);
}

void RejectionCue::PlaceCaption(const engine::Rect& strokeBox) {
    const engine::Rect area = (CaptionLayer ? *CaptionLayer : GetNode()).Transform().rect();
    // Estimates the width from the text length: "Draw it bigger" has 14 characters, so 14 * 44 *
    // 0.56 + 84 is about 429 units. The cap leaves the side margin free at both ends.
    const float width = std::min(area.width - 2 * SIDE_MARGIN,
                                 static_cast<float>(_captionText.size()) * FONT_SIZE * CHARACTER_WIDTH + CAPTION_PADDING);
    // Above the stroke where the HUD leaves room, else below it, else over its middle.
    const float above = strokeBox.y + strokeBox.height + CAPTION_GAP + CAPTION_HEIGHT / 2;
    const float below = strokeBox.y - CAPTION_GAP - CAPTION_HEIGHT / 2;
    float y = strokeBox.y + strokeBox.height / 2;
    // The caption's far edge lies 144 units from the stroke (gap 40 plus height 104). It therefore
    // fits above when the stroke's top is at 1496 or lower, and below when its bottom is at 474 or
    // higher. A stroke from 400 to 1600 fits neither and gets the caption at 1000.
    if (above + CAPTION_HEIGHT / 2 <= SAFE_TOP) {
        y = above;
    } else if (below - CAPTION_HEIGHT / 2 >= SAFE_BOTTOM) {
        y = below;
    }
    // Centres the caption on the stroke but inside the margins: a 429-wide caption for a stroke
    // centred at x 100 moves to 238.5. The cap on the width keeps the lower bound from passing the
    // upper one, which std::clamp requires.
    const float x = std::clamp(strokeBox.x + strokeBox.width / 2, SIDE_MARGIN + width / 2, area.width - SIDE_MARGIN - width / 2);
    auto& t = _captionNode->Transform();
    t.sizeDelta = {width, CAPTION_HEIGHT};
    t.anchoredPosition = {x, y};
}

void RejectionCue::Show(const PuzzleJudgement& judgement) {
    if (judgement.accepted) {
        Hide();
        return;
    }
    Build();
    // Must come before the caption is stored, since Hide also clears _captionText.
    Hide();
    SetShown(true);
    _captionText = Caption(judgement);
    _text->SetText(_captionText);

    // The stroke as drawn, in the surface's normalised space (the surface clears its own after
    // this judgement).
    std::vector<engine::Vector2> points;
    if (Detector && Detector->line && Detector->line->Points) points = *Detector->line->Points;
    _line->LineThickness = LineThickness;
    // Starts in the colour the player drew with, so the turn to red is visible; without a detector
    // line it is red from the start.
    _line->SetColor(Detector && Detector->line ? Detector->line->color() : RED);
    _line->Points = points;
    // A shake stopped halfway can leave the node off its place, and the next punch would start
    // from there.
    _strokeNode->Transform().SetLocalPosition({0, 0, 0});
    engine::Tweens::ColorTo(*_line, RED, TURN_SECONDS);
    engine::Tweens::PunchPosition(*_strokeNode, {SHAKE_UNITS, 0, 0}, SHAKE_SECONDS, 10, 0.8f);

    const engine::Rect area = GetNode().Transform().rect();
    engine::Rect box{area.width * 0.25f, area.height * 0.45f, area.width * 0.5f, area.height * 0.1f};
    if (!points.empty()) {
        const engine::Rect own = MyFunc::Bounds(points);
        // Scales normalised bounds to canvas units: x 0.25, y 0.5, width 0.5, height 0.25 become
        // 270, 960, 540, 480 on 1080 x 1920.
        box = {own.x * area.width, own.y * area.height, own.width * area.width, own.height * area.height};
    }
    PlaceCaption(box);
    _captionNode->Transform().localScale = {0.8f, 0.8f, 0.8f};
    engine::Tweens::Scale(*_captionNode, 1.0f, 0.3f)->SetEase(engine::Ease::OutBounce);

    engine::Ref<RejectionCue> self = this;
    // Both fades wait 0.4 + 0.5 s and last 0.45 s, which adds up to CUE_SECONDS. Only the main
    // group's fade calls Hide, and that hides the caption layer too, so the two timings must stay
    // equal.
    if (_captionGroup) engine::Tweens::Fade(*_captionGroup, 0.0f, FADE_SECONDS)->SetDelay(SHAKE_SECONDS + HOLD_SECONDS);
    engine::Tweens::Fade(*_group, 0.0f, FADE_SECONDS)->SetDelay(SHAKE_SECONDS + HOLD_SECONDS).OnComplete([self] {
        if (self) self->Hide();
    });
}
