#pragma once

#include <atomic>
#include <string>

#include "core/DateTime.h"

// Run-time hand-over values between subsystems; all empty at process start.
class GameInfo {
public:
    static inline std::string CurrentLevelId{};
    static inline DateTime TimeLoadingStart{};
    static inline bool IsCampainDayChange = false;

    // Ad-network callbacks may arrive on the network's own threads: they only raise one of these
    // flags, and the ad adapter handles and clears it on the frame loop.
    static inline std::atomic<bool> IsBannerShowCallback{false};
    static inline std::atomic<bool> IsInterShowCallback{false};
    static inline std::atomic<bool> IsInterCloseCallback{false};
    static inline std::atomic<bool> IsInterLoadedCallback{false};
    static inline std::atomic<bool> IsInterLoadFailCallback{false};
    static inline std::atomic<bool> IsRewardShowCallback{false};
    static inline std::atomic<bool> IsRewardCloseCallback{false};
    static inline std::atomic<bool> IsRewardLoadedCallback{false};
    static inline std::atomic<bool> IsRewardLoadFailCallback{false};
    static inline std::atomic<bool> IsRewardEarnedCallback{false};

    // Back to the process-start state (tests).
    static void Reset();
};
