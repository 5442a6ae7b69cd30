#pragma once

#include "engine/Object.h"
#include "ui/PopupBase.h"

// The settings: music, sound and vibration switches (ToggleSetting widgets, which need nothing
// from the popup) and Continue.
class PopupSetting : public PopupBase {
public:
    engine::Ref<engine::Button> BtnContinue;

    void Show() override;

protected:
    void Start() override;
};
