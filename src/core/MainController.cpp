/*
 * Brings the game up around one long-lived hub and keeps the player's gem balance. Awake loads the
 * player data and finds the child controllers; Start then counts the session and launches a
 * routine that waits for the services check before it turns to ads, push messages and the
 * first-open gift. The check and the routine meet in two flags: IsCheckDependencyDone ends the
 * wait and IsServicesInitialized picks the branch after it. Gem changes go through the user record
 * in DataManager, and pause and quit share one save. Platform services may be absent, so each use
 * tests for null first.
 */
#include "core/MainController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "analytics/AnalyticController.h"
#include "audio/AudioController.h"
#include "core/AppSettings.h"
#include "core/CONST.h"
#include "core/ConfigDebug.h"
#include "core/ConfigGame.h"
#include "core/DATA_RESOURCES.h"
#include "core/DataManager.h"
#include "engine/CallbackGuard.h"
#include "engine/FrameSettings.h"
#include "core/GameInfo.h"
#include "core/RemoteConfigController.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Screen.h"
#include "platform/PlatformServices.h"
#include "ui/UIGameController.h"

namespace {

// Counted in bytes of the body: a marker has to end within them to be found.
constexpr std::size_t HTML_PREFIX_LENGTH = 80;

// A refused status gives the same empty text as an empty body, so a 404 page reads as no
// connection however much it contains. A body shorter than the limit is returned whole.
std::string HtmlPrefix(const platform::HttpResponse& response) {
    if (response.status < 200 || response.status > 298) return "";
    return response.body.substr(0, HTML_PREFIX_LENGTH);
}

// Callbacks and teardown that may run after the platform is uninstalled ask
// Platform::IsInstalled() before calling this.
platform::PlatformServices& Services() { return platform::Platform::Services(); }

}  // namespace

// --- lifecycle -------------------------------------------------------------------------------

void MainController::Awake() {
    BaseController::Awake();
    CONST::SCREEN_WIDTH = CONST::CANVAS_WIDTH;
    // Scales the real height to the fixed logical width: a 1440x2960 screen gives 2960 * 1080 /
    // 1440 = 2220. A width of 0 would divide by zero, so the canvas height stands in.
    CONST::SCREEN_HEIGHT = engine::Screen::Width() > 0
                               ? engine::Screen::Height() * CONST::CANVAS_WIDTH / engine::Screen::Width()
                               : CONST::CANVAS_HEIGHT;
    engine::Log::Debug(std::to_string(CONST::SCREEN_WIDTH) + "x" + std::to_string(CONST::SCREEN_HEIGHT));
    // The player data loads here, before any controller reads it.
    DataManager::Instance();

    // Each of the three lookups may find nothing; later uses test the pointer and skip their step.
    Audio = GetComponentInChildren<AudioController>(true);
    if (Audio) Audio->PlayLoop(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
    AnalyticController = GetComponentInChildren<::AnalyticController>(true);
    RemoteConfigController = GetComponentInChildren<::RemoteConfigController>(true);
}

void MainController::Start() {
    BaseController::Start();
    ApplyFrameSettings();
    TimeStart = DateTime::Now();
    engine::DontDestroyOnLoad(GetNode());
    if (ConfigDebug::DisableAllDebugForBuild && IngameDebugLog) IngameDebugLog->SetActive(false);
    engine::Log::Debug("Bundle ID: " + AppSettings::PackageName);
    // Comes before the routine starts, so that GameInfo::IsCampainDayChange is settled before the
    // routine logs its first event.
    CalculateUserActive();
    StartRoutine(PluginInitRoutine());
    StartSocialSdk();
}

void MainController::OnDestroy() {
    BaseController::OnDestroy();
    // A negative id means nothing was subscribed, which is the case when the services check failed
    // or has not finished yet.
    if (_pushSubscription >= 0 && platform::Platform::IsInstalled() && Services().pushMessaging) {
        Services().pushMessaging->Unsubscribe(_pushSubscription);
    }
    _pushSubscription = -1;
}

// Paces the game by a fixed target of 60 frames a second, about 16.7 ms each, instead of by the
// display, and takes one touch at a time.
void MainController::ApplyFrameSettings() {
    engine::FrameSettings::VSync = false;
    engine::FrameSettings::TargetFrameRate = 60;
    engine::FrameSettings::ScreenNeverSleeps = true;
    engine::FrameSettings::MultiTouchEnabled = false;
}

void MainController::StartSocialSdk() {
    // The social switch counts only while analytics as a whole is on.
    if (!ConfigGame::EnableAnalytics || !ConfigGame::EnableAnalyticSocial) return;
    platform::ISocialSdk* social = Services().socialSdk.get();
    if (social == nullptr) return;
    if (social->IsInitialized()) {
        social->ActivateApp();
        return;
    }
    // The SDK outlives every scene; a completion after shutdown finds it uninstalled.
    social->Initialize(Dispatcher(), [] {
        if (platform::Platform::IsInstalled() && Services().socialSdk) Services().socialSdk->ActivateApp();
    });
}

// Runs the start-up steps in order, giving the frame back while the services check is pending.
// HandleFirstOpen comes last on both branches, so a new player gets the gift even when the
// services failed.
engine::Routine MainController::PluginInitRoutine() {
    if (ConfigGame::EnableServices) {
        InitializeServicesAndStart();
    } else {
        // No check will run, so the wait below has to be released here.
        IsCheckDependencyDone = true;
    }
    while (!IsCheckDependencyDone) co_await engine::NextFrame{};
    engine::Log::Debug(std::string("Services initialized: ") + (IsServicesInitialized ? "True" : "False"));

    // Ads wait for the check to end, not for it to succeed.
    if (ConfigGame::EnableAds && AdController && InitializeAdsHandler) InitializeAdsHandler();

    if (IsServicesInitialized) {
        if (ConfigGame::EnableServices && Services().pushMessaging) {
            // The callbacks hold a weak reference: a message that arrives after the hub is
            // destroyed finds it empty and is dropped.
            engine::Ref<MainController> self(this);
            _pushSubscription = Services().pushMessaging->Subscribe(
                Dispatcher(), [self](const std::string& token) {
                    if (self) self->OnTokenReceived(token);
                },
                [self](const platform::PushMessage& message) {
                    if (self) self->OnMessageReceived(message);
                });
        }
        if (AnalyticController) AnalyticController->LogEvent(ANALYTIC_EVENT::LOADING_START);
    } else {
        // Remote configuration is started only by a successful check, so no fetch will come.
        // Marking it done keeps code that waits for the fetch from waiting forever.
        IsRemoteConfigFetchDone = true;
        if (RemoteConfigController) RemoteConfigController->SetFetchDone(true);
    }
    HandleFirstOpen();
}

// Every ending must raise IsCheckDependencyDone, or PluginInitRoutine never leaves its loop and
// neither ads nor the gift follow. A missing check is treated like a failed one.
void MainController::InitializeServicesAndStart() {
    platform::IServicesDependencyCheck* check = Services().dependencyCheck.get();
    if (check == nullptr) {
        engine::Log::Error("Could not resolve all services dependencies: no dependency check installed");
        IsCheckDependencyDone = true;
        return;
    }
    engine::Ref<MainController> self(this);
    check->CheckAndFixDependenciesAsync(Dispatcher(), [self](platform::DependencyStatus status) {
        if (!self) return;
        if (status != platform::DependencyStatus::Available) {
            engine::Log::Error("Could not resolve all services dependencies: " +
                               std::string(platform::DependencyStatusName(status)));
        } else {
            self->IsServicesInitialized = true;
            if (self->RemoteConfigController) self->RemoteConfigController->InitializeRemoteConfig();
        }
        // Raised last: once it is set, the routine goes on and reads IsServicesInitialized.
        self->IsCheckDependencyDone = true;
    });
}

// --- player data -----------------------------------------------------------------------------

void MainController::HandleFirstOpen() {
    engine::Log::Debug("==> Handle First Open");
    UserData& user = DataManager::Instance().UserData;
    IsFirstTimeOpen = user.IsFirstOpen();
    if (!IsFirstTimeOpen) return;
    // The gift and the cleared flag reach the disk together.
    const engine::PreferencesStore::ChangeSet gift(engine::PlayerPrefs::Store());
    // A stored record that lost its IsFirstOpen member reads as a first open; the gift then must
    // not replace the player's balance, so it only ever raises it (a new player has 0).
    const bool keepsBalance = user.Gem() >= ConfigGame::GemGiftFirstOpen;
    // With the default gift of 250, a balance of 100 becomes 250, while 250 or 300 stays as it is
    // and no earning is logged.
    if (keepsBalance) {
        engine::Log::Info("==> First open with a stored balance of " + std::to_string(user.Gem()) +
                          " gems: the balance is kept");
    } else {
        user.SetGem(ConfigGame::GemGiftFirstOpen);
    }
    if (AnalyticController) {
        AnalyticController->LogEvent(ANALYTIC_EVENT::CAMPAIN_FIRST_OPEN);
        if (!keepsBalance) AnalyticController->LogEconomyEarn("Init", "Gem", ConfigGame::GemGiftFirstOpen);
    }
    user.SetIsFirstOpen(false);
}

// Counts every start as a session, but a day only when the date has moved on since the last start.
// Only the record in memory changes here; a later save, such as the one on pause, stores it.
void MainController::CalculateUserActive() {
    SaveGameData& save = DataManager::Instance().SaveGameData;
    engine::Log::Debug("User Active: Session - " + std::to_string(save.UserActiveSession) + ", Day - " +
                       std::to_string(save.UserActiveDay) + ", DateTime - " + save.LastActiveDateTime.ToGeneralText());
    save.UserActiveSession += 1;
    DateTime today = DateTime::Today();
    // The very first start is flagged as a day change without adding to UserActiveDay.
    if (save.LastActiveDateTime.IsMinValue()) {
        GameInfo::IsCampainDayChange = true;
    } else if (today > save.LastActiveDateTime) {
        save.UserActiveDay += 1;
        GameInfo::IsCampainDayChange = true;
    }
    // Stored as midnight, so a second start on the same day does not compare as later. Starts on 3
    // May and then 5 May add one active day, not two.
    save.LastActiveDateTime = today;
}

// Pause saves as well as quit because a mobile system may end a paused app without any further
// call.
void MainController::OnAppInactive() { DataManager::Instance().SaveToDisk(); }

void MainController::OnApplicationPause(bool paused) {
    if (paused) {
        OnAppInactive();
    } else {
        OnResume();
    }
}

void MainController::OnApplicationQuit() { OnAppInactive(); }

// --- gems ------------------------------------------------------------------------------------

void MainController::UpdateGemText() {
    // The HUD exists only in some scenes; without it the balance still changes and just the
    // display is skipped.
    if (UIGame) UIGame->UpdateGemText();
}

namespace {

// The balance after a change of `delta`, held inside 32 bits: an overflowing balance is undefined
// behaviour and would turn a rich player's gems negative.
std::int32_t SaturatedBalance(std::int32_t balance, std::int64_t delta) {
    // Added in 64 bits so that the sum itself cannot overflow: 2147483000 plus 1000 gives
    // 2147484000, which is then held at 2147483647.
    const std::int64_t wanted = static_cast<std::int64_t>(balance) + delta;
    const std::int64_t held = std::clamp<std::int64_t>(wanted, std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
    if (held != wanted) {
        engine::Log::Error("==> Gem: " + std::to_string(balance) + " changed by " + std::to_string(delta) +
                           " leaves the 32-bit range; the balance is held at " + std::to_string(held));
    }
    return static_cast<std::int32_t>(held);
}

}  // namespace

void MainController::AddGem(int val) {
    UserData& user = DataManager::Instance().UserData;
    user.SetGem(SaturatedBalance(user.Gem(), val));
    UpdateGemText();
    engine::Log::Debug("==> Gem: normal " + std::to_string(val) + " " + std::to_string(user.Gem()));
}

// Leaves the HUD alone: it shows the old amount until something calls UpdateGemText.
void MainController::AddGemSilent(int val) {
    UserData& user = DataManager::Instance().UserData;
    user.SetGem(SaturatedBalance(user.Gem(), val));
    engine::Log::Debug("==> Gem: slient " + std::to_string(val) + " " + std::to_string(user.Gem()));
}

// All or nothing: a balance of 250 pays a price of 250 and ends at 0, while 249 is refused and
// stays untouched. Callers must hand over the goods only on true.
bool MainController::SpendGem(int val) {
    UserData& user = DataManager::Instance().UserData;
    if (user.Gem() < val) {
        engine::Log::Debug("You not enough Gem!");
        return false;
    }
    // Widened before the minus sign, since negating the smallest 32-bit value would overflow.
    user.SetGem(SaturatedBalance(user.Gem(), -static_cast<std::int64_t>(val)));
    UpdateGemText();
    return true;
}

// Unlike SpendGem it never refuses: taking 50 from a balance of 30 leaves 0.
void MainController::DiffGem(int val) {
    UserData& user = DataManager::Instance().UserData;
    user.SetGem(user.Gem() < val ? 0 : SaturatedBalance(user.Gem(), -static_cast<std::int64_t>(val)));
    UpdateGemText();
}

// --- services --------------------------------------------------------------------------------

void MainController::OpenAppInStore() {
    if (Services().linkOpener) Services().linkOpener->OpenStorePage(AppSettings::PackageName);
}

// Tells only whether the device reports a network, not whether a page can be fetched, which is
// what CheckInternetConnect tries. Without a reachability service the answer is false.
bool MainController::CheckInternetReachable() {
    platform::INetworkReachability* reachability = Services().reachability.get();
    if (reachability != nullptr && reachability->Reachability() != platform::NetworkReachability::NotReachable) {
        return true;
    }
    engine::Log::Debug("Error. Check internet connection!");
    return false;
}

// Holds up the caller until the page has answered; CheckInternetConnect is the variant that does
// not wait.
std::string MainController::GetHtmlFromUri(const std::string& resource) {
    // A failing probe reads as no connection, with the reason in the log.
    std::string html;
    engine::CallbackGuard::Run("Internet probe", resource, [&] {
        platform::IHttpClient* http = Services().http.get();
        if (http != nullptr) html = HtmlPrefix(http->Get(resource));
    });
    return html;
}

// The third answer means that a page came back without the marker, as from a hotspot's login page.
// The search is case-sensitive.
std::string MainController::ConnectionVerdict(const std::string& html) {
    if (html.empty()) return "No Connection!";
    if (html.find(AppSettings::InternetProbeMarker) != std::string::npos) return "Connect Internet success!";
    return "Not Found Connection!";
}

void MainController::CheckInternetConnect() {
    platform::IHttpClient* http = Services().http.get();
    if (http == nullptr) {
        engine::Log::Debug(ConnectionVerdict(""));
        return;
    }
    // The callback captures nothing of the hub, so a late answer may arrive after the hub is gone.
    http->GetAsync(AppSettings::InternetProbeUri, Dispatcher(), [](platform::HttpResponse response) {
        engine::Log::Debug(ConnectionVerdict(HtmlPrefix(response)));
    });
}

// --- push messages ---------------------------------------------------------------------------

void MainController::OnTokenReceived(const std::string& /*token*/) {
    // The token identifies the device to the push service: it stays out of the log.
    engine::Log::Debug("Received Registration Token");
}

// Logs the sender alone; the message's content stays out of the log.
void MainController::OnMessageReceived(const platform::PushMessage& message) {
    engine::Log::Debug("Received a new message from: " + message.from);
}
