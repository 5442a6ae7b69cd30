/*
 * Shows one ad of a chosen kind in a scene of its own. StartAdPreview parses the kind, installs
 * local platform services whose ads are set to fill, then registers and loads a scene holding the
 * driver component. The driver requests the ad in Start and polls in Update until it can be shown,
 * except for the banner, which is loaded and shown at once. The services must be installed before
 * the scene loads, because Start takes the ad network from them.
 */
#include "app/AdPreview.h"

#include <memory>
#include <mutex>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "platform/IAdNetwork.h"
#include "platform/PlatformServices.h"
#include "scenes/GameScenes.h"

namespace app {
namespace {

constexpr const char* AD_PREVIEW_SCENE = "AdPreview";

enum class PreviewKind { Interstitial, Rewarded, RewardedInterstitial, Banner };

// Asks the network for the ad until one fills, then shows it.
class AdPreviewDriver : public engine::Component {
public:
    // Set by the scene builder after the component is added, so it has to be in place by the time
    // Start reads it.
    PreviewKind kind = PreviewKind::Interstitial;

protected:
    void Start() override {
        platform::IAdNetwork& network = *platform::Platform::Services().adNetwork;
        switch (kind) {
            case PreviewKind::Interstitial: _interstitial = network.CreateInterstitialAd("preview"); break;
            case PreviewKind::Rewarded: _rewarded = network.CreateRewardedAd("preview"); break;
            // Nothing to create up front: this format's object is delivered by the load call in
            // Request.
            case PreviewKind::RewardedInterstitial: break;
            case PreviewKind::Banner:
                _banner = network.CreateBannerView(
                    "preview", network.CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(platform::AdSize::FULL_WIDTH),
                    platform::AdPosition::Bottom);
                _banner->LoadAd({});
                _banner->Show();
                // Marks the banner as done so that Update leaves it alone; the return skips
                // Request, which has no banner case.
                _shown = true;
                return;
        }
        Request();
    }
    void Update() override {
        if (_shown) return;
        if (_interstitial && _interstitial->IsLoaded()) {
            _interstitial->Show();
            _shown = true;
        } else if (_rewarded && _rewarded->IsLoaded()) {
            _rewarded->Show();
            _shown = true;
        } else if (auto ready = _loaded->Take()) {
            ready->Show([](const platform::AdReward&) {});
            // The member keeps a reference after the local one ends with this call.
            _rewardedInterstitial = ready;
            _shown = true;
        }
    }

private:
    void Request() {
        if (_interstitial) _interstitial->LoadAd({});
        if (_rewarded) _rewarded->LoadAd({});
        if (kind == PreviewKind::RewardedInterstitial) {
            platform::Platform::Services().adNetwork->LoadRewardedInterstitialAd(
                "preview", {}, [loaded = _loaded](std::shared_ptr<platform::IRewardedInterstitialAd> ad, std::string) {
                    loaded->Put(std::move(ad));
                });
        }
    }

    std::shared_ptr<platform::IInterstitialAd> _interstitial;
    std::shared_ptr<platform::IRewardedAd> _rewarded;
    // The rewarded interstitial arrives on a network thread.
    struct Arrival {
        std::mutex mutex;
        std::shared_ptr<platform::IRewardedInterstitialAd> ad;
        void Put(std::shared_ptr<platform::IRewardedInterstitialAd> arrived) {
            std::lock_guard lock(mutex);
            ad = std::move(arrived);
        }
        std::shared_ptr<platform::IRewardedInterstitialAd> Take() {
            std::lock_guard lock(mutex);
            // Moving out empties the slot, so one arrival is handed over once. The return value is
            // built before the lock is released.
            return std::move(ad);
        }
    };
    std::shared_ptr<Arrival> _loaded = std::make_shared<Arrival>();
    std::shared_ptr<platform::IRewardedInterstitialAd> _rewardedInterstitial;
    std::shared_ptr<platform::IBannerView> _banner;
    bool _shown = false;
};

}  // namespace

bool StartAdPreview(engine::World& world, const std::string& kind, platform::PlatformOptions options) {
    PreviewKind parsed;
    if (kind == "interstitial") {
        parsed = PreviewKind::Interstitial;
    } else if (kind == "rewarded") {
        parsed = PreviewKind::Rewarded;
    } else if (kind == "rewarded-interstitial") {
        parsed = PreviewKind::RewardedInterstitial;
    } else if (kind == "banner") {
        parsed = PreviewKind::Banner;
    } else {
        // An unknown kind stops here, before any service is replaced or scene registered.
        engine::Log::Error("--ad-preview: not a kind of ad: " + kind);
        return false;
    }
    // Starts from the caller's settings, so values not overwritten below, such as the auto-close
    // delay, still apply.
    platform::AdNetworkSettings settings = options.adNetwork.value_or(platform::AdNetworkSettings{});
    for (auto* format : {&settings.banner, &settings.interstitial, &settings.rewarded, &settings.rewardedInterstitial}) {
        // Overrides the caller's rates for the four formats: a fill rate of 0.3 becomes 1, and
        // both failure rates become 0.
        format->fillRate = 1;
        format->failureRate = 0;
        format->presentFailureRate = 0;
    }
    options.adNetwork = settings;
    // The preview needs the network, so an offline choice in the options is overruled.
    options.offline = false;
    platform::Platform::Install(platform::PlatformServices::CreateLocal(options));
    // The kind is captured by value, since the builder may run after this function has returned.
    world.Scenes().Register(AD_PREVIEW_SCENE, [parsed](engine::Scene& scene) {
        BuildGameScene(scene);
        scene.CreateRoot("AdPreview").AddComponent<AdPreviewDriver>().kind = parsed;
    });
    world.Scenes().Load(AD_PREVIEW_SCENE);
    return true;
}

}  // namespace app
