/*
 * Builds the promotion widgets as node trees in code and reads the list of products the video
 * panel shows. Each widget is assembled detached, given its controller and references, and only
 * then handed to the parent, which takes ownership. The icon row and the icon template are
 * separate steps, so another screen can reuse them inside its own area. Product text passes a
 * limits check, then parsing, and a failure in either gives an empty list.
 */
#include "crossads/CrossAdsScreen.h"

#include <nlohmann/json.hpp>
#include <memory>
#include <string>

#include "crossads/CrossScrollAdController.h"
#include "crossads/CrossVideoAdController.h"
#include "crossads/ItemScroll.h"
#include "engine/JsonLimits.h"
#include "engine/JsonNumbers.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace CrossAds {
namespace {

// Anchors the node to its parent's corners, so sizeDelta is the difference from the parent's size:
// an inset of 16 gives -32, making the node 32 smaller in width and height.
void Stretch(engine::Node& node, float inset = 0) {
    auto& t = node.Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.sizeDelta = {-2 * inset, -2 * inset};
    t.anchoredPosition = {0, 0};
}

// Anchors and pivot all sit at the middle, so `offset` runs from the parent's centre to the node's
// centre and `size` is absolute. It can be set before the node has a parent.
void CentreIn(engine::Node& node, engine::Vector2 offset, engine::Vector2 size) {
    auto& t = node.Transform();
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = offset;
    t.sizeDelta = size;
}

engine::Node& Centred(engine::Node& parent, const std::string& name, engine::Vector2 offset, engine::Vector2 size) {
    engine::Node& node = parent.CreateChild(name);
    CentreIn(node, offset, size);
    return node;
}

engine::Image& Picture(engine::Node& node, const std::string& sprite) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Load(sprite));
    return image;
}

constexpr engine::Color LABEL_WHITE{1, 1, 1, 1};
constexpr engine::Color INVISIBLE{1, 1, 1, 0};

}  // namespace

std::vector<ProductVideoAd> CrossAdsScreen::LoadProducts(std::string_view path) {
    auto text = engine::Resources::LoadText(path);
    return text ? ParseProducts(*text, path) : std::vector<ProductVideoAd>{};
}

std::vector<ProductVideoAd> CrossAdsScreen::ParseProducts(std::string_view text, std::string_view path) {
    std::vector<ProductVideoAd> products;
    // Runs before the parser, so text that breaks the limits is never parsed.
    if (auto violation = engine::JsonLimits::Violation(text)) {
        engine::Log::Error("Cross-promotion products " + std::string(path) + ": " + *violation);
        return products;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        for (const auto& entry : json.at("products")) {
            ProductVideoAd product;
            // "clip" and "bundle_id" are required, since `at` throws when a key is missing. "rate"
            // and "enable" are optional: without them the product keeps its own default rate and
            // counts as enabled.
            product.VideoClip = entry.at("clip").get<std::string>();
            product.BundleId = entry.at("bundle_id").get<std::string>();
            // A weight beyond 32 bits (1e300) would be undefined behaviour to convert.
            if (entry.contains("rate")) {
                const auto rate = engine::JsonNumbers::ToInt32(entry.at("rate"));
                // Thrown as a JSON exception so that the handler below treats a bad rate like any
                // other malformed entry.
                if (!rate) throw nlohmann::json::type_error::create(302, "\"rate\" is not a 32-bit integer", &entry);
                product.Rate = *rate;
            }
            product.Enable = entry.value("enable", true);
            products.push_back(std::move(product));
        }
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("Cross-promotion products " + std::string(path) + ": " + error.what());
        // One bad entry discards the whole list: if the third of five products is malformed, the
        // two already read are dropped as well.
        products.clear();
    }
    return products;
}

// CrossVideoAd (controller, video player) / MainObj (card, button) / VideoTexture, BtnPlay / Label.
// The player sits on the widget's own node, which stays active, so that a clip prepares while the
// card is hidden.
// Both widgets are built apart and added whole, so that their controllers wake with their
// references in place.
CrossVideoAdController& CrossAdsScreen::BuildVideoPanel(engine::Node& parent, std::string_view products) {
    auto tree = std::make_unique<engine::Node>("CrossVideoAd");
    engine::Node& root = *tree;
    CentreIn(root, {0, 0}, {VIDEO_PANEL_WIDTH, VIDEO_PANEL_HEIGHT});
    auto& player = root.AddComponent<engine::VideoPlayer>();

    engine::Node& card = root.CreateChild("MainObj");
    Stretch(card);
    Picture(card, "crossads/panel");
    card.AddComponent<engine::Button>();

    // The picture is 16:9 (704 x 396) and spans -148 to 248 vertically around the card's centre.
    // The play button, centred at -206 and 96 high, spans -254 to -158, which leaves a gap of 10
    // between them; moving or resizing one affects that gap.
    engine::Node& screen = Centred(card, "VideoTexture", {0, 50}, {704, 396});
    auto& texture = screen.AddComponent<engine::RawImage>();
    // The picture covers much of the card, so it must not catch taps meant for the card's own
    // button.
    texture.raycastTarget = false;
    player.SetTargetImage(&texture);

    engine::Node& play = Centred(card, "BtnPlay", {0, -206}, {300, 96});
    Picture(play, "crossads/button");
    auto& button = play.AddComponent<engine::Button>();
    engine::Node& label = play.CreateChild("Label");
    Stretch(label);
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 48;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.SetColor(LABEL_WHITE);
    // The label fills the play button and would otherwise take its taps.
    text.raycastTarget = false;

    auto& controller = root.AddComponent<CrossVideoAdController>();
    controller.MainObj = &card;
    controller.VideoAdPlayer = &player;
    controller.VideoTexture = &texture;
    controller.BtnPlay = &button;
    controller.ListProductVideoAds = LoadProducts(products);
    // Only the card is hidden; the root with the player and controller stays active.
    card.SetActive(false);
    // The move passes on ownership of the node without relocating it, so `controller` and the
    // references it holds stay valid for the caller.
    parent.AddChild(std::move(tree));
    return controller;
}

// CrossScrollAd (controller, track) / Viewport (mask, scroll) / Content (row of icons).
CrossScrollAdController& CrossAdsScreen::BuildIconList(engine::Node& parent) {
    auto tree = std::make_unique<engine::Node>("CrossScrollAd");
    engine::Node& root = *tree;
    CentreIn(root, {0, 0}, {ICON_LIST_WIDTH, ICON_LIST_HEIGHT});
    Picture(root, "crossads/track");
    // An inset of 16 leaves a viewport of 828 x 198 inside the 860 x 230 track, so icons 160 high
    // fit with 19 to spare on either side.
    engine::Node& content = BuildIconRow(root, 16);

    auto& controller = root.AddComponent<CrossScrollAdController>();
    controller.ContentObj = &content;
    controller.ItemTemplate = ItemTemplate();
    parent.AddChild(std::move(tree));
    return controller;
}

// Nests a masked viewport in `area` and a content node in the viewport. The mask clips icons that
// run past the edge, and the scroll component moves the content sideways only.
engine::Node& CrossAdsScreen::BuildIconRow(engine::Node& area, float inset) {
    engine::Node& viewport = area.CreateChild("Viewport");
    Stretch(viewport, inset);
    viewport.AddComponent<engine::RectMask2D>();
    // Draws nothing, but gives the viewport a surface to hit, so a drag that begins between two
    // icons can still scroll.
    viewport.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;

    engine::Node& content = viewport.CreateChild("Content");
    auto& t = content.Transform();
    // The content is pinned to the viewport's left edge at full height, with its pivot on that
    // edge, so it grows rightwards from zero width as the layout group fits it to its icons. Five
    // icons need 12 + 5 x 160 + 4 x 28 + 12 = 936, more than the 828 of the standard list, so the
    // row scrolls; four need 748 and fit.
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 1};
    t.pivot = {0, 0.5f};
    t.sizeDelta = {0, 0};
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 28;
    row.padding = {12, 12, 0, 0};
    row.childAlignment = engine::TextAnchor::MiddleLeft;
    row.fitContent = true;
    scroll.content = &content;
    return content;
}

// Returns a function rather than a node: each call builds a fresh, detached icon, so the copies
// share no state.
engine::Prefab CrossAdsScreen::ItemTemplate() {
    return [] {
        auto item = std::make_unique<engine::Node>("ItemScroll");
        item->Transform().sizeDelta = {ICON_SIZE, ICON_SIZE};
        Picture(*item, "crossads/icon_tile");
        item->AddComponent<engine::Button>();
        // The picture is 136 across on a tile of 160, leaving a border of 12 on each side.
        engine::Node& icon = Centred(*item, "Icon", {0, 0}, {ICON_SIZE - 24, ICON_SIZE - 24});
        auto& picture = icon.AddComponent<engine::RawImage>();
        picture.raycastTarget = false;
        // Without a texture the image would show as a plain white square, so it starts at alpha 0
        // and only the tile is visible. DownloadImage raises the alpha once a picture has arrived.
        picture.SetColor(INVISIBLE);
        item->AddComponent<ItemScroll>().IconImage = &picture;
        return item;
    };
}

}  // namespace CrossAds
