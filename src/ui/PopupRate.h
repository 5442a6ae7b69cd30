#pragma once

#include "engine/Object.h"
#include "ui/PopupBase.h"

class Box5Star;

// Asks for a rating with five stars. Rate opens the game's store page whatever the stars; only
// the close button counts as "not now".
class PopupRate : public PopupBase {
public:
    engine::Ref<::Box5Star> Box5Star;
    engine::Ref<engine::Button> BtnRate;

    void Show() override;

protected:
    void Start() override;

private:
    void Rate();
};
