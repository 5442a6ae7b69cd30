/*
 * Runs the rating popup: Show clears the stars and logs the display, Rate records the rating and
 * opens the store, and closing logs a refusal.
 */
#include "ui/PopupRate.h"

#include "analytics/ANALYTIC_EVENT.h"
#include "analytics/AnalyticController.h"
#include "core/DataManager.h"
#include "core/Hub.h"
#include "core/MainController.h"
#include "engine/ui/Button.h"
#include "ui/Box5Star.h"

void PopupRate::Start() {
    PopupBase::Start();
    if (engine::Button* rate = BtnRate.Get()) rate->onClick.AddListener([this] { Rate(); });
    // Rate ends with a plain Hide, which does not raise this event, so one visit is not logged as
    // both submitted and declined.
    CloseCallback.AddListener([] {
        if (AnalyticController* analytics = hub::Analytics()) analytics->LogEvent(ANALYTIC_EVENT::RATE_NOT_NOW);
    });
}

void PopupRate::Show() {
    PopupBase::Show();
    if (::Box5Star* stars = Box5Star.Get()) stars->Reset();
    if (AnalyticController* analytics = hub::Analytics()) {
        analytics->LogEvent(ANALYTIC_EVENT::RATE_SHOW, "rate_position", DataManager::Instance().UserData.CurrentLevel());
    }
}

void PopupRate::Rate() {
    DataManager::Instance().SettingData.SetHasRate(true);
    if (::MainController* main = hub::Main()) main->OpenAppInStore();
    // Reports 0 stars when the picker is absent.
    const int stars = Box5Star ? Box5Star->GetNumStar() : 0;
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogEvent(ANALYTIC_EVENT::RATE_SUBMIT, "rate_star", stars);
    Hide();
}
