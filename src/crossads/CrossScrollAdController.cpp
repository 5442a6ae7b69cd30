/*
 * Rebuilds the icon row from a list of entries and connects each icon's button to opening its app
 * and then telling listeners.
 */
#include "crossads/CrossScrollAdController.h"

#include "crossads/ItemScroll.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"

namespace CrossAds {

void CrossScrollAdController::Show(const std::optional<std::vector<ItemScrollEntity>>& list) {
    // Stored before the checks, so `Items` returns the new list even when no icons can be built.
    _listItem = list;
    if (!ContentObj) return;
    RemoveAllChildren(*ContentObj);
    // The old icons are already gone here, so passing no list clears the row.
    if (!_listItem) return;
    if (!ItemTemplate) {
        engine::Log::Error("==> Cross scroll ad: no item template");
        return;
    }
    engine::Ref<CrossScrollAdController> self(this);
    for (const ItemScrollEntity& entry : *_listItem) {
        engine::Node& item = engine::Instantiate(ItemTemplate, *ContentObj);
        item.Transform().localScale = {1, 1, 1};
        auto* logic = item.GetComponent<ItemScroll>();
        if (logic == nullptr) {
            engine::Log::Error("==> Cross scroll ad: the item template has no ItemScroll");
            continue;
        }
        logic->Init(entry);
        if (engine::Button* button = logic->ItemButton()) {
            // Copied because the entry belongs to `_listItem`, which a later call can replace
            // while the button still exists.
            const std::string packageName = entry.package_name;
            button->onClick.AddListener([self, packageName] {
                OpenOtherApp(packageName);
                // The controller may be destroyed before or during the tap, so it is tested just
                // before use.
                if (self) self->ClickIconCallback.Invoke(packageName);
            });
        }
    }
}

}  // namespace CrossAds
