#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ItemScrollEntity.h"
#include "crossads/CrossAdController.h"
#include "engine/Object.h"
#include "engine/Prefabs.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Node;
}

namespace CrossAds {

// The scrolling list of promoted app icons (in the settings popup); tapping an icon opens its app.
class CrossScrollAdController : public CrossAdController {
public:
    // Set in the scene: the scrolling content that holds the icons, and the template copied
    // once per icon (a node with an ItemScroll and a button).
    engine::Ref<engine::Node> ContentObj;
    engine::Prefab ItemTemplate;

    // Raised with an icon's package id when it is tapped.
    engine::UiEvent<const std::string&> ClickIconCallback{this, "ClickIconCallback"};

    // Remembers `list` and rebuilds the icons.
    void Show(const std::optional<std::vector<ItemScrollEntity>>& list);
    // Remembers `list` without rebuilding.
    void SetDefaultValue(const std::optional<std::vector<ItemScrollEntity>>& list) { _listItem = list; }

    const std::optional<std::vector<ItemScrollEntity>>& Items() const { return _listItem; }

private:
    std::optional<std::vector<ItemScrollEntity>> _listItem;
};

}  // namespace CrossAds
