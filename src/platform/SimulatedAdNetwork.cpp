/*
 * Ties the simulated ad objects to one shared backend and connects the network to the game's frame
 * loop. The network owns the backend, while the ads it creates draw their outcomes and post their
 * events through it. Initialize supplies the frame thread that RunOnMainThread forwards to and
 * schedules the completion that marks the network ready. Frame thread and consent each have their
 * own mutex.
 */
#include "platform/SimulatedAdNetwork.h"

#include "engine/MainThreadDispatcher.h"
#include "platform/AnswerOn.h"
#include "platform/SimulatedAdBackend.h"
#include "platform/SimulatedBannerView.h"
#include "platform/SimulatedInterstitialAd.h"
#include "platform/SimulatedRewardedAd.h"
#include "platform/SimulatedRewardedInterstitialAd.h"

namespace platform {

SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkSettings settings, const INetworkReachability* reachability)
    : _backend(std::make_shared<SimulatedAdBackend>(settings, reachability, THREAD_COUNT)) {}

void SimulatedAdNetwork::RunOnMainThread(std::function<void()> action) {
    // The handle is copied under the lock and used after it is released, so the mutex is not held
    // during Enqueue. Before Initialize has supplied a frame thread, the action is logged about
    // and dropped.
    FrameThread frameThread;
    {
        std::lock_guard lock(_frameThreadMutex);
        frameThread = _frameThread;
    }
    if (!frameThread) {
        LogNoFrameThread("Ad network");
        return;
    }
    frameThread->Enqueue(std::move(action));
}

// Joins the threads first: nothing runs on them once the network is gone.
SimulatedAdNetwork::~SimulatedAdNetwork() { _backend->Stop(); }

AdNetworkSettings SimulatedAdNetwork::Settings() const { return _backend->Settings(); }

void SimulatedAdNetwork::SetSettings(const AdNetworkSettings& settings) { _backend->SetSettings(settings); }

// The frame thread is stored before the completion is posted, so the callback can already use
// RunOnMainThread. The ready flag is not reset here: during a repeated initialisation
// IsInitialized keeps its earlier answer, and the new callback still runs after the delay.
void SimulatedAdNetwork::Initialize(FrameThread frameThread, std::function<void()> onInitComplete) {
    {
        std::lock_guard lock(_frameThreadMutex);
        _frameThread = std::move(frameThread);
    }
    const double ms = _backend->Settings().initializationMs;
    _backend->Post(std::chrono::microseconds(static_cast<long long>(ms * 1000)),
                   [flag = _initialized, done = std::move(onInitComplete)] {
                       // The flag is set before the callback, which therefore sees IsInitialized
                       // return true. The task captures the flag and not the network itself.
                       flag->store(true);
                       if (done) done();
                   });
}

std::shared_ptr<IBannerView> SimulatedAdNetwork::CreateBannerView(const std::string& /*adUnitId*/, AdSize size,
                                                                  AdPosition /*position*/) {
    // Only bottom banners are drawn; a top banner would sit over the game's top bar.
    if (size.width == AdSize::FULL_WIDTH) size.width = 1080;
    // Only the full-width marker is replaced, by 1080; the height stays as the caller gave it.
    return std::make_shared<SimulatedBannerView>(_backend, size);
}

AdSize SimulatedAdNetwork::CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const {
    // A full-width request gives 1080 x 150, and a width of 320 gives 320 x 150.
    return AdSize{width == AdSize::FULL_WIDTH ? 1080 : width, BANNER_HEIGHT};
}

std::shared_ptr<IInterstitialAd> SimulatedAdNetwork::CreateInterstitialAd(const std::string& /*adUnitId*/) {
    return std::make_shared<SimulatedInterstitialAd>(_backend);
}

std::shared_ptr<IRewardedAd> SimulatedAdNetwork::CreateRewardedAd(const std::string& /*adUnitId*/) {
    return std::make_shared<SimulatedRewardedAd>(_backend);
}

void SimulatedAdNetwork::LoadRewardedInterstitialAd(
    const std::string& /*adUnitId*/, const AdRequest& /*request*/,
    std::function<void(std::shared_ptr<IRewardedInterstitialAd>, std::string)> onLoaded) {
    // The network keeps no reference to the new ad; the caller receives it through onLoaded.
    std::make_shared<SimulatedRewardedInterstitialAd>(_backend)->Load(std::move(onLoaded));
}

void SimulatedAdNetwork::SetMediationConsent(MediationPartner partner, bool granted) {
    std::lock_guard lock(_consentMutex);
    _consent[partner] = granted;
}

bool SimulatedAdNetwork::MediationConsent(MediationPartner partner) const {
    std::lock_guard lock(_consentMutex);
    auto found = _consent.find(partner);
    // A partner whose consent was never set counts as not granted.
    return found != _consent.end() && found->second;
}


}  // namespace platform
