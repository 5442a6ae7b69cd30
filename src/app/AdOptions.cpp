#include "app/AdOptions.h"

#include "engine/Log.h"

namespace app {
namespace {

// How long a headless ad stays after it could be closed with all it gives.
constexpr double HEADLESS_AUTO_CLOSE_SECONDS = 1.0;

}  // namespace

bool ApplyAdOptions(const GameOptions& options, bool headless, platform::PlatformOptions& platformOptions) {
    platformOptions.offline = options.offline;
    platform::AdNetworkSettings settings;
    if (!options.ads.empty()) {
        std::string error;
        auto loaded = platform::AdNetworkSettings::Load(options.ads, error);
        if (!loaded) {
            engine::Log::Error("--ads: " + error);
            return false;
        }
        settings = *loaded;
    }
    if (headless && !settings.autoCloseAfterSeconds) settings.autoCloseAfterSeconds = HEADLESS_AUTO_CLOSE_SECONDS;
    platformOptions.adNetwork = settings;
    return true;
}

}  // namespace app
