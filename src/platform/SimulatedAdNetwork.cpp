#include "platform/SimulatedAdNetwork.h"

#include "engine/MainThreadDispatcher.h"
#include "platform/SimulatedAdBackend.h"
#include "platform/SimulatedBannerView.h"
#include "platform/SimulatedInterstitialAd.h"
#include "platform/SimulatedRewardedAd.h"
#include "platform/SimulatedRewardedInterstitialAd.h"

namespace platform {

SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkSettings settings, const INetworkReachability* reachability,
                                       std::function<void(std::function<void()>)> mainThreadExecutor)
    : _backend(std::make_shared<SimulatedAdBackend>(settings, reachability, THREAD_COUNT)),
      _mainThreadExecutor(std::move(mainThreadExecutor)) {}

void SimulatedAdNetwork::RememberFrameThread() {
    if (_mainThreadExecutor) return;
    auto dispatcher = engine::MainThreadDispatcher::Current();
    std::lock_guard lock(_dispatcherMutex);
    _dispatcher = std::move(dispatcher);
}

void SimulatedAdNetwork::RunOnMainThread(std::function<void()> action) {
    if (_mainThreadExecutor) {
        _mainThreadExecutor(std::move(action));
        return;
    }
    std::shared_ptr<engine::MainThreadDispatcher> dispatcher;
    {
        std::lock_guard lock(_dispatcherMutex);
        dispatcher = _dispatcher;
    }
    if (!dispatcher) dispatcher = engine::MainThreadDispatcher::Current();
    dispatcher->Enqueue(std::move(action));
}

// Joins the threads first: nothing runs on them once the network is gone.
SimulatedAdNetwork::~SimulatedAdNetwork() { _backend->Stop(); }

AdNetworkSettings SimulatedAdNetwork::Settings() const { return _backend->Settings(); }

void SimulatedAdNetwork::SetSettings(const AdNetworkSettings& settings) { _backend->SetSettings(settings); }

void SimulatedAdNetwork::Initialize(std::function<void()> onInitComplete) {
    RememberFrameThread();
    const double ms = _backend->Settings().initializationMs;
    _backend->Post(std::chrono::microseconds(static_cast<long long>(ms * 1000)),
                   [flag = _initialized, done = std::move(onInitComplete)] {
                       flag->store(true);
                       if (done) done();
                   });
}

std::shared_ptr<IBannerView> SimulatedAdNetwork::CreateBannerView(const std::string& /*adUnitId*/, AdSize size,
                                                                  AdPosition /*position*/) {
    RememberFrameThread();
    // Only bottom banners are drawn; a top banner would sit over the game's top bar.
    if (size.width == AdSize::FULL_WIDTH) size.width = 1080;
    return std::make_shared<SimulatedBannerView>(_backend, size);
}

AdSize SimulatedAdNetwork::CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const {
    return AdSize{width == AdSize::FULL_WIDTH ? 1080 : width, BANNER_HEIGHT};
}

std::shared_ptr<IInterstitialAd> SimulatedAdNetwork::CreateInterstitialAd(const std::string& /*adUnitId*/) {
    RememberFrameThread();
    return std::make_shared<SimulatedInterstitialAd>(_backend);
}

std::shared_ptr<IRewardedAd> SimulatedAdNetwork::CreateRewardedAd(const std::string& /*adUnitId*/) {
    RememberFrameThread();
    return std::make_shared<SimulatedRewardedAd>(_backend);
}

void SimulatedAdNetwork::LoadRewardedInterstitialAd(
    const std::string& /*adUnitId*/, const AdRequest& /*request*/,
    std::function<void(std::shared_ptr<IRewardedInterstitialAd>, std::string)> onLoaded) {
    RememberFrameThread();
    std::make_shared<SimulatedRewardedInterstitialAd>(_backend)->Load(std::move(onLoaded));
}

void SimulatedAdNetwork::SetMediationConsent(MediationPartner partner, bool granted) {
    std::lock_guard lock(_consentMutex);
    _consent[partner] = granted;
}

bool SimulatedAdNetwork::MediationConsent(MediationPartner partner) const {
    std::lock_guard lock(_consentMutex);
    auto found = _consent.find(partner);
    return found != _consent.end() && found->second;
}


}  // namespace platform
