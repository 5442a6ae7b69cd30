/*
 * Keeps the popups reachable by field, by name and by drawing order. It registers with the hub in
 * Awake and marks its node to outlive scene loads in Start. Name lookup turns a text into an index
 * of POPUP_NAMES, which then selects the matching field.
 */
#include "ui/PopupController.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

#include "core/Hub.h"
#include "engine/Node.h"
#include "ui/PopupAddGem.h"
#include "ui/PopupDebug.h"
#include "ui/PopupGDPR.h"
#include "ui/PopupLoading.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupRate.h"
#include "ui/PopupSetting.h"
#include "ui/PopupUpdateNewVersion.h"

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The index of a popup name in POPUP_NAMES ("Rate", "popuprate"), or -1.
int IndexOf(std::string_view name) {
    std::string wanted = Lower(name);
    // "PopupRate" becomes "popuprate", then "rate", which matches entry 2.
    if (wanted.starts_with("popup")) wanted.erase(0, 5);
    for (int i = 0; i < static_cast<int>(std::size(PopupController::POPUP_NAMES)); ++i) {
        if (wanted == Lower(PopupController::POPUP_NAMES[i])) return i;
    }
    return -1;
}

}  // namespace

void PopupController::Awake() {
    BaseController::Awake();
    hub::Register(*this);
}

void PopupController::Start() {
    BaseController::Start();
    engine::DontDestroyOnLoad(GetNode());
}

void PopupController::HideAll() {
    // Switches the nodes directly, so no popup's own Hide runs.
    for (const auto& child : GetNode().Children()) child->SetActive(false);
}

PopupBase* PopupController::TopmostShown() const {
    const auto& children = GetNode().Children();
    // Later siblings draw on top, so the search runs backwards and skips active children without a
    // PopupBase.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->ActiveSelf()) continue;
        if (auto* popup = (*it)->GetComponent<PopupBase>()) return popup;
    }
    return nullptr;
}

bool PopupController::IsPopupName(std::string_view name) { return IndexOf(name) >= 0; }

PopupBase* PopupController::FindByName(std::string_view name) const {
    // This order must match POPUP_NAMES, since the index found there is used here.
    PopupBase* const popups[] = {PopupAddGem.Get(), PopupSetting.Get(), PopupRate.Get(), PopupGDPR.Get(),
                                 PopupUpdateNewVersion.Get(), PopupNoInternet.Get(), PopupLoading.Get(),
                                 PopupDebug.Get()};
    const int index = IndexOf(name);
    return index >= 0 ? popups[index] : nullptr;
}
