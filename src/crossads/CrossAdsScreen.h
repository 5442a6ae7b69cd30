#pragma once

#include <string_view>
#include <vector>

#include "crossads/ProductVideoAd.h"
#include "engine/Prefabs.h"

namespace engine {
class Node;
}

namespace CrossAds {

class CrossScrollAdController;
class CrossVideoAdController;

// Builds the two promotion widgets for the screens that hold them (the HUD's video slot, the
// settings popup's icon list). Each is a node centred in `parent` that the caller may move.
class CrossAdsScreen {
public:
    // The promoted apps with their clips and weights (assets/crossads/products.json).
    static constexpr std::string_view PRODUCTS = "crossads/products";
    static constexpr float VIDEO_PANEL_WIDTH = 760;
    static constexpr float VIDEO_PANEL_HEIGHT = 560;
    static constexpr float ICON_LIST_WIDTH = 860;
    static constexpr float ICON_LIST_HEIGHT = 230;
    static constexpr float ICON_SIZE = 160;

    // The products of a products file; none (logged) when it cannot be read.
    static std::vector<ProductVideoAd> LoadProducts(std::string_view path = PRODUCTS);
    // The same from the list's text; `path` names it in log lines.
    static std::vector<ProductVideoAd> ParseProducts(std::string_view text, std::string_view path);

    static CrossVideoAdController& BuildVideoPanel(engine::Node& parent, std::string_view products = PRODUCTS);
    static CrossScrollAdController& BuildIconList(engine::Node& parent);
    // The scrolling row of icons inside `area` (`inset` from its edges); returns the content node
    // that the icons go under. The settings popup's template uses it for its own strip.
    static engine::Node& BuildIconRow(engine::Node& area, float inset = 0);
    // One icon of the list: a tile with the downloaded picture on it, as a button.
    static engine::Prefab ItemTemplate();
};

}  // namespace CrossAds
