#pragma once

#include "engine/Object.h"
#include "ui/PopupBase.h"

// Says that an ad could not be loaded without a connection.
class PopupNoInternet : public PopupBase {
public:
    engine::Ref<engine::Button> BtnOk;

protected:
    void Start() override;
};
