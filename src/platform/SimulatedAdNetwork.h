#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/AdNetworkSettings.h"
#include "platform/IAdNetwork.h"

namespace platform {

class INetworkReachability;
class SimulatedAdBackend;

// A local ad network that behaves like a real one: it initialises after a while, fills requests
// at each format's rate after each format's latency (with jitter), fails some, and raises every
// completion and event on its own threads. It draws its ads as overlays above the game. Runs
// with the same settings and the same requests give the same outcomes (seeded draws).
class SimulatedAdNetwork : public IAdNetwork {
public:
    static constexpr std::size_t THREAD_COUNT = 3;
    // Height of the anchored adaptive banner on the 1080-wide reference canvas.
    static constexpr int BANNER_HEIGHT = 150;

    // `reachability` (may be null) must outlive the network.
    SimulatedAdNetwork(AdNetworkSettings settings, const INetworkReachability* reachability);
    ~SimulatedAdNetwork() override;

    // Initialising again (a new world) moves `RunOnMainThread` to the new frame loop.
    void Initialize(FrameThread frameThread, std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return _initialized->load(); }

    std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                  AdPosition position) override;
    AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const override;
    std::shared_ptr<IInterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    void LoadRewardedInterstitialAd(
        const std::string& adUnitId, const AdRequest& request,
        std::function<void(std::shared_ptr<IRewardedInterstitialAd>, std::string)> onLoaded) override;

    void SetMediationConsent(MediationPartner partner, bool granted) override;
    bool MediationConsent(MediationPartner partner) const override;

    void RunOnMainThread(std::function<void()> action) override;

    AdNetworkSettings Settings() const;
    // Changes the network's conditions from the next request on (a developer's switch).
    void SetSettings(const AdNetworkSettings& settings);

private:
    std::shared_ptr<SimulatedAdBackend> _backend;
    // Shared with the completion task, which may run as the network goes away.
    std::shared_ptr<std::atomic<bool>> _initialized = std::make_shared<std::atomic<bool>>(false);
    // Set on the frame thread, read by the network's threads.
    std::mutex _frameThreadMutex;
    FrameThread _frameThread;
    mutable std::mutex _consentMutex;
    std::map<MediationPartner, bool> _consent;
};

}  // namespace platform
