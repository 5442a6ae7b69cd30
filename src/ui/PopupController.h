#pragma once

#include <string_view>

#include "core/BaseController.h"
#include "engine/Object.h"

class PopupAddGem;
class PopupSetting;
class PopupRate;
class PopupGDPR;
class PopupUpdateNewVersion;
class PopupNoInternet;
class PopupLoading;
class PopupDebug;
class PopupBase;

// The holder of the game's popups, one instance of each, under its node; reached as
// `MainController.Popup`. It survives scene loads.
class PopupController : public BaseController {
public:
    engine::Ref<::PopupAddGem> PopupAddGem;
    engine::Ref<::PopupSetting> PopupSetting;
    engine::Ref<::PopupRate> PopupRate;
    engine::Ref<::PopupGDPR> PopupGDPR;
    engine::Ref<::PopupUpdateNewVersion> PopupUpdateNewVersion;
    engine::Ref<::PopupNoInternet> PopupNoInternet;
    engine::Ref<::PopupLoading> PopupLoading;
    engine::Ref<::PopupDebug> PopupDebug;

    // Hides every popup (every direct child of the holder) without raising any close event.
    void HideAll();

    // The shown popup drawn over the others (the last active child), or null.
    PopupBase* TopmostShown() const;
    // A popup by its short or full name ("Rate", "PopupRate"; any letter case), or null.
    PopupBase* FindByName(std::string_view name) const;

    // The short names of the popups, in field order.
    static constexpr const char* POPUP_NAMES[] = {"AddGem", "Setting", "Rate", "GDPR",
                                                  "UpdateNewVersion", "NoInternet", "Loading", "Debug"};
    static bool IsPopupName(std::string_view name);

protected:
    void Awake() override;
    void Start() override;
};
