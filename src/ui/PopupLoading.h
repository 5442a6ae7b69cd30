#pragma once

#include "engine/Routine.h"
#include "ui/PopupBase.h"

// A veil over the game while a rewarded ad loads; it hides itself 10 s after it was last shown.
class PopupLoading : public PopupBase {
public:
    static constexpr float AUTO_HIDE_SECONDS = 10;

    void Show() override;

private:
    engine::Routine AutoHide();
};
