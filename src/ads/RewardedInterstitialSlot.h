#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/IRewardedInterstitialAd.h"

// The loaded rewarded interstitial and whether it finished loading, as both the frame thread and
// the network's threads see them: the load completion stores the ad on a network thread, and
// the dismiss and failed-to-present events empty the slot there too.
class RewardedInterstitialSlot {
public:
    std::shared_ptr<platform::IRewardedInterstitialAd> Ad() const {
        std::lock_guard lock(_mutex);
        return _ad;
    }
    void Store(std::shared_ptr<platform::IRewardedInterstitialAd> ad) {
        std::lock_guard lock(_mutex);
        _ad = std::move(ad);
    }
    // Empties the slot when it still holds `ad` (a newer ad stays).
    void ClearIf(const platform::IRewardedInterstitialAd* ad) {
        std::lock_guard lock(_mutex);
        if (_ad.get() == ad) _ad.reset();
    }

    std::atomic<bool> IsLoaded{false};

private:
    mutable std::mutex _mutex;
    std::shared_ptr<platform::IRewardedInterstitialAd> _ad;
};
