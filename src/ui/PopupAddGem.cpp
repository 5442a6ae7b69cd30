/*
 * Offers gems for a rewarded ad: Show fills in the amount, the button starts the ad, and the
 * reward callback pays, hides the popup and logs.
 */
#include "ui/PopupAddGem.h"

#include <string>

#include "ads/AdController.h"
#include "analytics/AnalyticController.h"
#include "core/ConfigGame.h"
#include "core/Hub.h"
#include "core/MainController.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIGameController.h"

void PopupAddGem::Start() {
    PopupBase::Start();
    if (engine::Button* watch = BtnWatchAd.Get()) watch->onClick.AddListener([this] { WatchAd(); });
}

void PopupAddGem::Show() {
    PopupBase::Show();
    if (engine::Text* gems = GemText.Get()) gems->SetText("+" + std::to_string(ConfigGame::GemByWatchAd));
}

void PopupAddGem::WatchAd() {
    if (AnalyticController* analytics = hub::Analytics()) analytics->AdVideoPositionName = "AddGem";
    AdController* ads = hub::Ads();
    if (ads == nullptr) return;
    // The ad reports back later, when this popup may be gone, so the callback holds a reference
    // and tests it before paying.
    engine::Ref<PopupAddGem> self(this);
    ads->ShowRewardAds([self] {
        if (self) self->HandleWatchAdReward();
    });
}

// The gems fly from the HUD's win box to the counter.
void PopupAddGem::HandleWatchAdReward() {
    UIGameController* hud = hub::Hud();
    // Exactly one branch pays: the flying effect when the HUD has its box, otherwise a direct
    // credit. Paying in both would double the reward.
    if (hud != nullptr && hud->BoxGemWin) {
        hud->EffCoinFlying(ConfigGame::GemByWatchAd, hud->BoxGemWin->Transform().position(), false);
    } else if (::MainController* main = hub::Main()) {
        main->AddGem(ConfigGame::GemByWatchAd);  // no HUD to fly them: the gems are paid all the same
    }
    // Hides directly, so CloseCallback is not raised by a reward.
    Hide();
    if (AnalyticController* analytics = hub::Analytics()) {
        analytics->LogWatchVideoAd("Gem", "AddGem");
        analytics->LogEconomyEarn("AddGem", "Gem", ConfigGame::GemByWatchAd);
    }
}
