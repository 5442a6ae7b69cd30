#pragma once

#include "engine/Object.h"
#include "ui/PopupBase.h"

// Tells the player a newer version is out; Update opens the store page and leaves the popup open.
class PopupUpdateNewVersion : public PopupBase {
public:
    engine::Ref<engine::Button> BtnUpdate;

protected:
    void Start() override;
};
