/*
 * Wires Continue and sets up the scrolling list of promoted apps once, in Start; each Show then
 * logs the list's display if the feature is enabled.
 */
#include "ui/PopupSetting.h"

#include "analytics/ANALYTIC_EVENT.h"
#include "analytics/AnalyticController.h"
#include "core/ConfigGame.h"
#include "core/Hub.h"
#include "crossads/CrossScrollAdController.h"
#include "engine/ui/Button.h"
#include "ui/ButtonEffect.h"

void PopupSetting::Start() {
    PopupBase::Start();
    if (engine::Button* next = BtnContinue.Get()) next->onClick.AddListener([this] { Hide(); });
    // The list's set-up comes last, so these early returns skip nothing else.
    if (!CrossScrollAd) return;
    if (!ConfigGame::EnableCrossAdScroll) {
        CrossScrollAd->GetNode().SetActive(false);
        return;
    }
    // The node is activated before the list is filled.
    CrossScrollAd->GetNode().SetActive(true);
    CrossScrollAd->Show(ConfigGame::ListItemCrossAdScroll);
    // The icons are built just now, after the scene's buttons were given their press effect.
    InstantPlay::ButtonEffect::AddToEveryButton(CrossScrollAd->GetNode());
    CrossScrollAd->ClickIconCallback.AddListener([](const std::string& id) {
        if (AnalyticController* analytics = hub::Analytics()) analytics->LogCrossScrollClick(id);
    });
}

void PopupSetting::Show() {
    PopupBase::Show();
    if (!ConfigGame::EnableCrossAdScroll) return;
    if (AnalyticController* analytics = hub::Analytics()) {
        analytics->LogEvent(ANALYTIC_EVENT::CROSS_SCROLL_SHOW, "cross_icon_position", std::string("popup_setting"));
    }
}
