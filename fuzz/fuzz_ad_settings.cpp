// The ads configuration reader: any text as an `--ads` file over the built-in settings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSetup.h"
#include "platform/AdNetworkSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    std::string error;
    auto settings = platform::AdNetworkSettings::FromJsonText(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!settings) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    // Whatever was accepted lies inside the documented ranges.
    for (auto format : {platform::AdFormat::Banner, platform::AdFormat::Interstitial, platform::AdFormat::Rewarded,
                        platform::AdFormat::RewardedInterstitial}) {
        const auto& f = settings->For(format);
        if (!(f.fillRate >= 0 && f.fillRate <= 1 && f.failureRate >= 0 && f.failureRate <= 1)) __builtin_trap();
    }
    return 0;
}
