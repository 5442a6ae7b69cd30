#pragma once

#include "engine/Object.h"
#include "ui/PopupBase.h"

namespace engine {
class Text;
}

// Free gems for watching a rewarded ad.
class PopupAddGem : public PopupBase {
public:
    engine::Ref<engine::Text> DescText;
    engine::Ref<engine::Text> GemText;
    engine::Ref<engine::Button> BtnWatchAd;

    void Show() override;
    // What a watched ad pays: the gems, then the popup closes.
    void HandleWatchAdReward();

protected:
    void Start() override;

private:
    void WatchAd();
};
