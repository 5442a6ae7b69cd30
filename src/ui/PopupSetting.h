#pragma once

#include "engine/Object.h"
#include "ui/PopupBase.h"

namespace CrossAds {
class CrossScrollAdController;
}

// The settings: music, sound and vibration switches (ToggleSetting widgets, which need nothing
// from the popup), Continue and the list of promoted apps.
class PopupSetting : public PopupBase {
public:
    engine::Ref<engine::Button> BtnContinue;
    engine::Ref<CrossAds::CrossScrollAdController> CrossScrollAd;

    void Show() override;

protected:
    void Start() override;
};
