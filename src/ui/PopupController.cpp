#include "ui/PopupController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/MainController.h"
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
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

void PopupController::Awake() {
    BaseController::Awake();
    if (::MainController* hub = MainController()) hub->Popup = this;
}

void PopupController::Start() {
    BaseController::Start();
    engine::DontDestroyOnLoad(GetNode());
}

void PopupController::HideAll() {
    for (const auto& child : GetNode().Children()) child->SetActive(false);
}

PopupBase* PopupController::TopmostShown() const {
    const auto& children = GetNode().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->ActiveSelf()) continue;
        if (auto* popup = (*it)->GetComponent<PopupBase>()) return popup;
    }
    return nullptr;
}

PopupBase* PopupController::FindByName(std::string_view name) const {
    std::string wanted = Lower(name);
    if (!wanted.starts_with("popup")) wanted = "popup" + wanted;
    const std::pair<const char*, PopupBase*> popups[] = {
        {"popupaddgem", PopupAddGem.Get()},
        {"popupsetting", PopupSetting.Get()},
        {"popuprate", PopupRate.Get()},
        {"popupgdpr", PopupGDPR.Get()},
        {"popupupdatenewversion", PopupUpdateNewVersion.Get()},
        {"popupnointernet", PopupNoInternet.Get()},
        {"popuploading", PopupLoading.Get()},
        {"popupdebug", PopupDebug.Get()},
    };
    for (const auto& [popupName, popup] : popups) {
        if (wanted == popupName) return popup;
    }
    return nullptr;
}
