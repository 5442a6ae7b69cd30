#pragma once

namespace platform {

// How the simulated network serves one ad format. A load takes `latencyMs` ± `jitterMs`
// (uniform, never below zero); it then fails with a network error at `failureRate`, finds no ad
// at 1 − `fillRate` of the remaining requests, and succeeds otherwise. `presentFailureRate` is
// the share of shows of a rewarded interstitial that fail to present.
struct AdFormatSettings {
    double fillRate = 1;
    double latencyMs = 0;
    double jitterMs = 0;
    double failureRate = 0;
    double presentFailureRate = 0;
};

}  // namespace platform
