/*
 * Builds the HUD's node tree and fills the pointers through which UIGameController reaches it.
 * BuildHud creates the canvas and the controller first, then passes both to one helper per screen
 * area. The small helpers stack up: Place positions a node, Art puts a picture on it, and Picture,
 * LabelNode and MakeButton combine these steps. Parts that belong to a later moment are built at
 * once but left inactive, so their pointers are set from the start. Siblings created later draw
 * over earlier ones, so the order of the calls matters.
 */
#include "scenes/HudLayout.h"

#include <string>

#include "crossads/CrossAdsScreen.h"
#include "crossads/CrossVideoAdController.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "puzzle/HandPointHint.h"
#include "ui/ButtonHintAd.h"
#include "ui/ButtonHintAdAnimation.h"
#include "ui/RotateLoop.h"
#include "ui/UIGameController.h"

namespace {

using engine::Node;
using engine::Vector2;

constexpr engine::Color WHITE{1, 1, 1, 1};
constexpr engine::Color BROWN{0.35f, 0.20f, 0.12f, 1};
// Over the level scenes, under the popups.
constexpr int HUD_SORTING_ORDER = 10;

// `position` is the offset of the node's centre from the anchor point of its parent, with y
// upwards. BtnSetting, anchored at the top left {0, 1} with {105, -105} and size 140, spans 35 to
// 175 from both edges.
Node& Place(Node& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    Node& node = parent.CreateChild(name);
    auto& t = node.Transform();
    t.anchorMin = t.anchorMax = anchor;
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return node;
}

// Decoration never takes the pointer: the drawing surface of the level lies under the HUD.
engine::Image& Art(Node& node, const std::string& sprite) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Load("art/ui/" + sprite));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// Positions count from the centre of the parent, so an icon moves along with its button.
Node& Picture(Node& parent, const std::string& name, const std::string& sprite, Vector2 position, Vector2 size) {
    Node& node = Place(parent, name, {0.5f, 0.5f}, position, size);
    Art(node, sprite);
    return node;
}

engine::Text& Label(Node& node, const std::string& content, float size, engine::Color colour,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto& text = node.AddComponent<engine::Text>();
    text.fontSize = size;
    text.fontStyle = engine::FontStyle::Bold;
    text.alignment = alignment;
    // Text wider than its box runs over the edge instead of wrapping, so a longer level title or
    // gem count stays on one line.
    text.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text.raycastTarget = false;
    text.SetColor(colour);
    text.SetText(content);
    return text;
}

engine::Text& LabelNode(Node& parent, const std::string& name, const std::string& content, Vector2 position,
                        Vector2 size, float fontSize, engine::Color colour) {
    return Label(Place(parent, name, {0.5f, 0.5f}, position, size), content, fontSize, colour);
}

engine::Button& MakeButton(Node& node, const std::string& sprite) {
    auto& image = Art(node, sprite);
    // Art has just switched this off; without turning it on again the button would get no clicks.
    image.raycastTarget = true;
    auto& button = node.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    return button;
}

void BuildTopBar(Node& root, UIGameController& hud) {
    Node& bar = Place(root, "TopBar", {0.5f, 1}, {0, -125}, {1080, 250});
    // The bar has to fill its whole 1080 × 250 box, so the picture may stretch.
    Art(bar, "topbar").preserveAspect = false;

    Node& setting = Place(root, "BtnSetting", {0, 1}, {105, -105}, {140, 140});
    hud.BtnSetting = &MakeButton(setting, "btn_round_blue");
    Picture(setting, "Icon", "icon_gear", {0, 4}, {84, 84});

    Node& title = Place(root, "LevelTitleRibbon", {0.5f, 1}, {-20, -105}, {440, 118});
    Art(title, "ribbon");
    hud.LevelTitle = &LabelNode(title, "LevelTitle", "LEVEL 1", {0, 6}, {400, 100}, 58, WHITE);

    Node& gemBox = Place(root, "BtnGemBox", {1, 1}, {-160, -105}, {270, 100});
    hud.BtnGemBox = &MakeButton(gemBox, "pill_cream");
    // The hud keeps the icon's node. At x = -118 and 92 wide it reaches to -164, which is 29 past
    // the left edge of the 270-wide pill.
    hud.IconGemInBoxGetGem = &Picture(gemBox, "IconGem", "gem", {-118, 4}, {92, 92});
    hud.GemText = &LabelNode(gemBox, "GemText", "0", {-4, 4}, {150, 80}, 46, BROWN);
    Picture(gemBox, "Plus", "icon_plus", {112, 4}, {66, 66});

    // Hangs below the settings button: that one ends 175 from the top and this one starts at 215.
    Node& debug = Place(root, "BtnDebug", {0, 1}, {105, -270}, {110, 110});
    hud.BtnDebug = &MakeButton(debug, "btn_round_red");
    Picture(debug, "Icon", "icon_debug", {0, 4}, {66, 66});
}

void BuildTutorialLine(Node& root, UIGameController& hud) {
    Node& desc = Place(root, "DescText", {0.5f, 1}, {0, -318}, {720, 156});
    Art(desc, "bubble");
    // The image comes first, so the words draw over the bubble.
    engine::Text& text = Label(desc, UIGameController::TUTORIAL_LINE, 40, BROWN);
    text.lineSpacing = 1.05f;
    hud.DescText = &text;
    // The text sits on the same node as the bubble, so this one switch hides both.
    desc.SetActive(false);
}

void BuildHintButtons(Node& root, UIGameController& hud) {
    Node& hint = Place(root, "BtnHint", {0.5f, 0}, {0, 262}, {420, 150});
    hud.BtnHint = &MakeButton(hint, "btn_orange");
    Picture(hint, "Icon", "icon_bulb", {-150, 8}, {88, 88});
    LabelNode(hint, "Label", "HINT", {-48, 8}, {150, 80}, 46, WHITE);
    Node& price = Picture(hint, "Price", "pill_cream", {112, 8}, {160, 64});
    Picture(price, "Gem", "gem", {-50, 0}, {46, 46});
    hud.HintGemText = &LabelNode(price, "HintGemText", "250", {14, 0}, {96, 56}, 36, BROWN);

    // Has the same place and size as BtnHint, so only one of the two should be active at a time;
    // this one starts hidden.
    Node& hintAds = Place(root, "BtnHintAds", {0.5f, 0}, {0, 262}, {420, 150});
    hud.BtnHintAds = &MakeButton(hintAds, "btn_purple");
    // Groups the icon and the word under one node, apart from the spinner, so they can be hidden
    // or moved together.
    Node& content = Place(hintAds, "Content", {0.5f, 0.5f}, {0, 0}, {420, 150});
    Picture(content, "Icon", "icon_video", {-140, 8}, {92, 92});
    LabelNode(content, "Label", "HINT", {30, 8}, {200, 80}, 54, WHITE);
    Node& spinner = Picture(hintAds, "Spinner", "spinner", {150, 8}, {70, 70});
    spinner.AddComponent<RotateLoop>();
    spinner.SetActive(false);
    // The animator and its states are in place before ButtonHintAd joins the node.
    ButtonHintAdAnimation::AddStates(hintAds.AddComponent<engine::Animator>());
    hintAds.AddComponent<ButtonHintAd>();
    hintAds.SetActive(false);
}

void BuildWinPanel(Node& root, UIGameController& hud) {
    // Claim and Next share a row: centred at -228 and 228 and 420 wide, they leave a gap of 36
    // between them. The row has the height of the hint buttons, so those should be hidden while it
    // shows.
    Node& claim = Place(root, "BtnClaimMore", {0.5f, 0}, {-228, 262}, {420, 150});
    hud.BtnClaimMore = &MakeButton(claim, "btn_purple");
    Picture(claim, "Icon", "icon_video", {-138, 8}, {90, 90});
    hud.GemClaimMoreText = &LabelNode(claim, "GemClaimMoreText", "50", {6, 8}, {130, 80}, 56, WHITE);
    Picture(claim, "Gem", "gem", {104, 8}, {74, 74});
    Node& badge = Picture(claim, "Badge", "badge", {176, 66}, {104, 104});
    hud.BonusGemText = &LabelNode(badge, "BonusGemText", "X5", {0, 0}, {100, 60}, 36, WHITE);
    claim.SetActive(false);

    Node& next = Place(root, "BtnNext", {0.5f, 0}, {228, 262}, {420, 150});
    hud.BtnNext = &MakeButton(next, "btn_green");
    LabelNode(next, "Label", "NEXT", {-34, 8}, {220, 80}, 56, WHITE);
    Picture(next, "Icon", "icon_next", {130, 8}, {84, 84});
    next.SetActive(false);

    Node& box = Place(root, "BoxGemWin", {0.5f, 0}, {0, 480}, {360, 150});
    Art(box, "box_gemwin");
    // For the box the hud keeps the node itself, as there is no button to reach it through.
    hud.BoxGemWin = &box;
    hud.IconGemInBoxWin = &Picture(box, "IconGem", "gem", {-92, 6}, {100, 100});
    hud.BoxGemWinText = &LabelNode(box, "BoxGemWinText", " +10", {36, 6}, {180, 90}, 64, BROWN);
    box.SetActive(false);

    // The promotion video sits above the won gems, over the solved picture.
    auto& video = CrossAds::CrossAdsScreen::BuildVideoPanel(root);
    // Overrides the placement that BuildVideoPanel chose; the panel's size and pivot stay as they
    // were built, and the scale shrinks it to 85%.
    auto& slot = video.GetNode().Transform();
    slot.anchorMin = slot.anchorMax = {0.5f, 0};
    slot.anchoredPosition = {0, 880};
    slot.localScale = {0.85f, 0.85f, 1};
    hud.CrossVideoAd = &video;

    Node& replay = Place(root, "BtnReplay", {0, 0}, {105, 262}, {120, 120});
    hud.BtnReplay = &MakeButton(replay, "btn_round_red");
    Picture(replay, "Icon", "icon_replay", {0, 4}, {72, 72});
    replay.SetActive(false);
}

void BuildBannerAndHand(Node& root, UIGameController& hud) {
    // Covers the lowest 150 units. The button row above, centred at 262 and 150 high, starts at
    // 187 and so stays clear of it.
    Node& banner = Place(root, "PanelBannerAd", {0.5f, 0}, {0, 75}, {1080, 150});
    Art(banner, "banner_panel").preserveAspect = false;
    banner.SetActive(false);
    hud.PanelBannerAd = &banner;

    Node& handPoint = Place(root, "HandPointHint", {0.5f, 0}, {150, 420}, {120, 140});
    Node& hand = Picture(handPoint, "Hand", "hand", {0, 0}, {120, 140});
    // The half turn is on the child, so the node that carries HandPointHint keeps its own rotation
    // unturned.
    hand.Transform().localEulerAngles = {0, 0, 180};
    hud.HandPointHint = &handPoint.AddComponent<HandPointHint>();
}

}  // namespace

UIGameController& BuildHud(engine::Scene& scene) {
    Node& root = scene.CreateRoot("UIGame");
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::Canvas>().sortingOrder = HUD_SORTING_ORDER;
    // Has to exist before the helpers run, since they store their pointers in it.
    auto& hud = root.AddComponent<UIGameController>();
    BuildTopBar(root, hud);
    BuildTutorialLine(root, hud);
    BuildHintButtons(root, hud);
    BuildWinPanel(root, hud);
    // Comes last, so the hand draws over the buttons it can point at.
    BuildBannerAndHand(root, hud);
    return hud;
}
