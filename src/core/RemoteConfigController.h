#pragma once

#include "core/BaseController.h"
#include "platform/IRemoteConfigService.h"

// Brings the game's tuning values, economy, ad frequency, cross-promotion lists and level order
// from the remote-configuration service into ConfigGame, once per run. Raises its fetch-done
// flag on every outcome, which the loading scene waits for.
class RemoteConfigController : public BaseController {
public:
    // Registers the in-app defaults, fetches without cache, activates and applies. Called by the
    // main controller once the services' dependency check has passed.
    void InitializeRemoteConfig();
    bool IsLoaded() const { return _isFetchDone; }
    void SetFetchDone(bool flag) { _isFetchDone = flag; }
    // Logs every key the service knows.
    void DisplayAllKeys();

    // The 26 keys with their in-app defaults: the current ConfigGame values, except
    // "latest_version_code" (0) and the JSON keys (empty text).
    static platform::ConfigDefaults BuildDefaults();
    // Copy the active values into ConfigGame: keys 1–23, then 24–26. Each stops at the first
    // key that cannot be used; that key and the later ones keep their previous values.
    static void ApplyConfigGame(const platform::IRemoteConfigService& service);
    static void ApplyLevelConfig(const platform::IRemoteConfigService& service);

protected:
    void Awake() override;

private:
    void Fetch();
    void OnFetchCompleted(platform::FetchTaskOutcome outcome);

    bool _isFetchDone = false;
};
