/*
 * Assembles the popup layer: it registers the component types, creates the root with its canvas
 * and controller, then loads each popup under that root. Each result goes into the controller's
 * field of the same name, which stays null when loading fails. The root also gets the Escape
 * handler, which finds the controller on its own node.
 */
#include "ui/PopupLayer.h"

#include <string>

#include "crossads/CrossAdsTemplateTypes.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/PopupAddGem.h"
#include "ui/PopupController.h"
#include "ui/PopupDebug.h"
#include "ui/PopupEscapeKey.h"
#include "ui/PopupGDPR.h"
#include "ui/PopupLoading.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupRate.h"
#include "ui/PopupSetting.h"
#include "ui/PopupUpdateNewVersion.h"
#include "ui/UiComponentFactories.h"

namespace {

// Above the HUD and the level scenes.
constexpr int SORTING_ORDER = 100;

// One popup from its template under the holder, hidden; null when the template is refused.
template <class Popup>
Popup* AddPopup(engine::Node& holder, const std::string& name) {
    // The name serves as template file, node name and, in the error text, component name:
    // "PopupRate" loads "Prefabs/Popups/PopupRate".
    const std::string path = "Prefabs/Popups/" + name;
    engine::TemplateLoader::Loaded loaded = engine::TemplateLoader::Load(path);
    if (!loaded.prefab) {
        engine::Log::Error("==> Popup " + name + " left out: " + loaded.error);
        return nullptr;
    }
    engine::Node& node = engine::Instantiate(loaded.prefab, holder);
    node.SetName(name);
    // Popups start inactive, because being active is what counts as shown.
    node.SetActive(false);
    auto* popup = node.GetComponent<Popup>();
    if (popup == nullptr) engine::Log::Error("==> Popup " + name + " left out: its template has no " + name);
    return popup;
}

}  // namespace

PopupController& BuildPopupLayer(engine::Scene& scene) {
    // Both registrations come before the first template is loaded, so the component types are
    // known by then.
    RegisterUiComponentFactories();
    CrossAds::RegisterCrossAdsTemplateTypes();
    engine::Node& root = scene.CreateRoot("PopupController");
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::Canvas>().sortingOrder = SORTING_ORDER;
    auto& holder = root.AddComponent<PopupController>();
    root.AddComponent<PopupEscapeKey>();
    // Sibling order is drawing order: a popup later in the list covers one before it.
    holder.PopupSetting = AddPopup<PopupSetting>(root, "PopupSetting");
    holder.PopupRate = AddPopup<PopupRate>(root, "PopupRate");
    holder.PopupAddGem = AddPopup<PopupAddGem>(root, "PopupAddGem");
    holder.PopupDebug = AddPopup<PopupDebug>(root, "PopupDebug");
    holder.PopupUpdateNewVersion = AddPopup<PopupUpdateNewVersion>(root, "PopupUpdateNewVersion");
    holder.PopupGDPR = AddPopup<PopupGDPR>(root, "PopupGDPR");
    holder.PopupNoInternet = AddPopup<PopupNoInternet>(root, "PopupNoInternet");
    holder.PopupLoading = AddPopup<PopupLoading>(root, "PopupLoading");
    return holder;
}
