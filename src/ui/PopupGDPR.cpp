/*
 * Handles the consent popup's two buttons: accepting stores the consent, logs it and hides the
 * popup, while the policy button opens the link and leaves the popup up.
 */
#include "ui/PopupGDPR.h"

#include "analytics/ANALYTIC_EVENT.h"
#include "analytics/AnalyticController.h"
#include "core/AppSettings.h"
#include "core/DataManager.h"
#include "core/Hub.h"
#include "engine/ui/Button.h"
#include "platform/ILinkOpener.h"
#include "platform/PlatformServices.h"

void PopupGDPR::Start() {
    PopupBase::Start();
    if (engine::Button* accept = BtnAccpet.Get()) accept->onClick.AddListener([this] { Accept(); });
    if (engine::Button* policy = BtnPrivacyPolicy.Get()) policy->onClick.AddListener([] { OpenPrivacyPolicy(); });
}

void PopupGDPR::Accept() {
    // Stored before the analytics check, so consent is kept even when there is no analytics
    // controller.
    DataManager::Instance().UserData.SetIsAcceptGDPR(true);
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogEvent(ANALYTIC_EVENT::GENERAL_ACCEPT_GDPR);
    Hide();
}

void PopupGDPR::OpenPrivacyPolicy() {
    auto& services = platform::Platform::Services();
    // Without a link opener the press does nothing.
    if (services.linkOpener) services.linkOpener->OpenUrl(AppSettings::PrivacyPolicyUri);
}
