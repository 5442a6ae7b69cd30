#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/AdFormatSettings.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };

// Everything that shapes the simulated ad network: the draw seed, per-format fill, latency and
// failures, how long its full-screen ads stay up. The defaults are a realistic mix for a phone on
// a good connection; `--ads FILE` replaces any of them (docs/ads.md).
struct AdNetworkSettings {
    std::uint64_t seed = 20261224;
    // Time from Initialize to its completion.
    double initializationMs = 350;
    AdFormatSettings banner{0.95, 500, 250, 0.02, 0};
    AdFormatSettings interstitial{0.85, 1200, 600, 0.03, 0};
    AdFormatSettings rewarded{0.80, 1800, 900, 0.03, 0};
    AdFormatSettings rewardedInterstitial{0.75, 1500, 800, 0.04, 0.02};
    // The interstitial's close button appears after this wait.
    double interstitialCloseAfterSeconds = 5;
    // A rewarded video (and a rewarded interstitial) grants its reward when this countdown ends.
    double rewardedSeconds = 15;
    // Set (headless runs): a full-screen ad closes itself this long after it may be closed with
    // its reward (rewarded) or after its close button appeared (interstitial).
    std::optional<double> autoCloseAfterSeconds;
    // Delay between a player's action on an overlay and the event the network raises for it.
    double eventDelayMs = 15;

    const AdFormatSettings& For(AdFormat format) const;

    // Reads the JSON text of an `--ads` file over the defaults; nothing and `error` when it is not
    // an object of the documented shape.
    static std::optional<AdNetworkSettings> FromJsonText(const std::string& text, std::string& error);
    static std::optional<AdNetworkSettings> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace platform
