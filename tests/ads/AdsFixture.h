#pragma once

#include <algorithm>
#include <chrono>
#include <string>

#include "../core/StartupFixture.h"
#include "ads/AdController.h"
#include "ads/AdNetworkController.h"
#include "core/DataManager.h"
#include "engine/ui/Button.h"
#include "platform/FullScreenAdOverlay.h"
#include "platform/SimulatedAdNetwork.h"

namespace test {

// The game started up with the simulated ad network on quick, certain conditions (every format
// fills at once, events follow within a millisecond), its ads initialised, and helpers to drive
// the ads as a player would.
class AdsFixture : public StartupFixture {
protected:
    static platform::AdNetworkSettings QuickNetwork() {
        platform::AdNetworkSettings settings;
        settings.seed = 7;
        settings.initializationMs = 0;
        for (auto* format : {&settings.banner, &settings.interstitial, &settings.rewarded, &settings.rewardedInterstitial}) {
            *format = platform::AdFormatSettings{1, 0, 0, 0, 0};
        }
        settings.interstitialCloseAfterSeconds = 0.5;
        settings.rewardedSeconds = 1.0;
        settings.eventDelayMs = 0;
        return settings;
    }

    // `realLevels`: the shipped level scenes; otherwise an empty "Level1" stands in for them.
    void LaunchWithAds(platform::AdNetworkSettings settings = QuickNetwork(), bool offline = false,
                       bool realLevels = false) {
        platform::PlatformOptions options;
        options.adNetwork = settings;
        options.offline = offline;
        Launch(options);
        if (!realLevels) {
            engine::SceneManager::Register("Level1", [](engine::Scene& scene) { scene.CreateRoot("Level1"); });
        }
        ASSERT_TRUE(StepUntil([&] { return Ads() != nullptr && Ads()->IsInitialized(); }));
        Ads()->SeedRandom(11);
        // In play, with the HUD's first rewarded load and its banner answered.
        ASSERT_TRUE(StepUntil([&] { return world->ActiveScene().Name().rfind("Level", 0) == 0; }));
        Settle(10);
    }

    // The rewarded video in hand is replaced by one that loads under `conditions`.
    void ReloadRewardedUnder(platform::AdFormatSettings conditions) {
        SetConditions(conditions);
        Adapter()->RequestAndLoadRewardedAd();
    }

    AdController* Ads() const { return Hub() != nullptr ? Hub()->AdController.Get() : nullptr; }
    AdNetworkController* Adapter() const { return Ads()->AdNetworkController.Get(); }
    platform::SimulatedAdNetwork& Network() const {
        return dynamic_cast<platform::SimulatedAdNetwork&>(*platform::Platform::Services().adNetwork);
    }
    void SetConditions(platform::AdFormatSettings rewarded) {
        auto settings = Network().Settings();
        settings.rewarded = rewarded;
        Network().SetSettings(settings);
    }
    platform::FullScreenAdOverlay* Overlay() const { return world->FindObjectOfType<platform::FullScreenAdOverlay>(); }

    // Steps until the network's answers to everything asked so far have been handled.
    void Settle(int frames = 6) {
        for (int i = 0; i < frames; ++i) {
            world->StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Plays the ad on screen to its end (or for `seconds`), then presses its close button.
    void WatchAndClose(double seconds = 10) {
        auto* overlay = Overlay();
        ASSERT_NE(overlay, nullptr);
        const double until = overlay->Elapsed() + seconds;
        while (overlay->Elapsed() < until &&
               !(overlay->GetSpec().isRewarded ? overlay->HasGrantedReward() : overlay->IsCloseShown())) {
            world->StepFrames(1);
        }
        Settle();
        const std::uint64_t before = engine::Log::LastSequence();
        overlay->CloseButton()->Press();
        // Until the adapter has handled the close the network raised.
        EXPECT_TRUE(StepUntil([&] {
            for (const auto& line : engine::Log::RecentSince(before)) {
                for (const char* closed : {"HandleRewardedAdClosed", "Handle On Ad Closed", "Rewarded Interstitial dismissed"}) {
                    if (line.text.find(closed) != std::string::npos) return true;
                }
            }
            return false;
        }));
        Settle();
    }

    void AtSecondsAfterStart(double seconds) {
        engine::LocalDateTime start = Hub()->TimeStart.Local();
        start.instant += std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(seconds));
        SetNow(start);
    }
    void SetLevel(int level) { DataManager::Instance().UserData.SetCurrentLevel(level); }
    static int CountLog(const std::string& fragment) {
        auto lines = engine::Log::Recent();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const engine::LogLine& line) {
            return line.text.find(fragment) != std::string::npos;
        }));
    }
};

}  // namespace test
