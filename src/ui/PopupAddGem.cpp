#include "ui/PopupAddGem.h"

#include <string>

#include "ads/AdController.h"
#include "analytics/AnalyticController.h"
#include "core/ConfigGame.h"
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
    if (AnalyticController* analytics = Analytics()) analytics->AdVideoPositionName = "AddGem";
    ::MainController* hub = MainController();
    if (hub == nullptr || !hub->AdController) return;
    engine::Ref<PopupAddGem> self(this);
    hub->AdController->ShowRewardAds([self] {
        if (self) self->HandleWatchAdReward();
    });
}

// The gems fly from the HUD's win box to the counter.
void PopupAddGem::HandleWatchAdReward() {
    ::MainController* hub = MainController();
    if (hub != nullptr && hub->UIGame && hub->UIGame->BoxGemWin) {
        hub->UIGame->EffCoinFlying(ConfigGame::GemByWatchAd, hub->UIGame->BoxGemWin->Transform().position(), false);
    } else if (hub != nullptr) {
        hub->AddGem(ConfigGame::GemByWatchAd);  // no HUD to fly them: the gems are paid all the same
    }
    Hide();
    if (AnalyticController* analytics = Analytics()) {
        analytics->LogWatchVideoAd("Gem", "AddGem");
        analytics->LogEconomyEarn("AddGem", "Gem", ConfigGame::GemByWatchAd);
    }
}
