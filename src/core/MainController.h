#pragma once

#include <functional>
#include <string>

#include "core/BaseController.h"
#include "core/DateTime.h"
#include "core/HubRegistrations.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/IPushMessaging.h"

class AudioController;
class AnalyticController;
class RemoteConfigController;

// The hub: one instance for the whole process (it survives scene loads), holding the other
// controllers, running the start-up sequence and owning the gem operations.
class MainController : public BaseController {
public:
    // Found among the hub's descendants (inactive ones included) when it is created.
    engine::Ref<AudioController> Audio;
    engine::Ref<::AnalyticController> AnalyticController;
    engine::Ref<::RemoteConfigController> RemoteConfigController;

    // Set by the ad orchestration, a descendant of the hub, when it is created; with it the hook
    // through which start-up initialises the ads.
    engine::Ref<::AdController> AdController;
    std::function<void()> InitializeAdsHandler;

    // Registered by the HUD, popups, stories and level flow when they are created; absent until
    // then, and every step that needs one is skipped while it is absent.
    engine::Ref<UIGameController> UIGame;
    engine::Ref<PopupController> Popup;
    engine::Ref<StoriesController> Story;
    engine::Ref<::LevelSceneManager> LevelSceneManager;

    DateTime TimeStart;
    bool IsFirstTimeOpen = false;
    bool IsServicesInitialized = false;
    bool IsCheckDependencyDone = false;
    bool IsRemoteConfigFetchDone = false;
    // The in-game log console, set up in the scene.
    engine::Ref<engine::Node> IngameDebugLog;

    // --- gems --------------------------------------------------------------------------------
    void AddGem(int val);
    // The caller animates the counter itself.
    void AddGemSilent(int val);
    // False (and nothing changes) when the balance is smaller than `val`.
    bool SpendGem(int val);
    // Takes `val`, or everything when the balance is smaller.
    void DiffGem(int val);

    // --- services ----------------------------------------------------------------------------
    void OpenAppInStore();
    bool CheckInternetReachable();
    // HTTP GET; the first 80 characters of the body for a status of 200 to 298, else "". Never
    // throws. Blocks until the transfer ends: not for the frame loop (CheckInternetConnect is the
    // frame-loop form).
    static std::string GetHtmlFromUri(const std::string& resource);
    // The connection diagnostic: probes the configured page off the frame thread and logs the
    // verdict on the frame loop.
    void CheckInternetConnect();
    // The verdict line for a probe result.
    static std::string ConnectionVerdict(const std::string& html);

    void HandleFirstOpen();
    void CalculateUserActive();
    void InitializeServicesAndStart();

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);
    void OnAppInactive();
    void OnResume() {}

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PluginInitRoutine();
    void UpdateGemText();
    void ApplyFrameSettings();
    void StartSocialSdk();

    int _pushSubscription = -1;
};
