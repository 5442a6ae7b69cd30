#pragma once

#include "engine/Object.h"
#include "ui/PopupBase.h"

namespace engine {
class Text;
}

// Asks for consent to the privacy policy. Accepting is recorded and logged; closing records
// nothing, so the game asks again at the next start.
class PopupGDPR : public PopupBase {
public:
    engine::Ref<engine::Text> Desc;
    engine::Ref<engine::Button> BtnPrivacyPolicy;
    engine::Ref<engine::Button> BtnAccpet;

protected:
    void Start() override;

private:
    void Accept();
    static void OpenPrivacyPolicy();
};
