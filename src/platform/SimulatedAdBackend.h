#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <random>

#include "platform/AdError.h"
#include "platform/AdNetworkSettings.h"
#include "platform/AdNetworkThreads.h"

namespace platform {

class INetworkReachability;

// The shared inside of the simulated network: its settings, its threads and its seeded draws.
// Ad objects hold it weakly, so an ad that outlives the network simply stops doing anything.
// Every draw is made on the frame thread when the game asks for something, so a run with the same
// seed and the same requests gets the same answers, whatever the threads' timing.
class SimulatedAdBackend {
public:
    struct LoadOutcome {
        std::chrono::microseconds delay{0};
        std::optional<AdError> error;
    };

    // `reachability` (may be null) must outlive the backend; an unreachable device fails every
    // load with a network error.
    SimulatedAdBackend(AdNetworkSettings settings, const INetworkReachability* reachability,
                       std::size_t threadCount);

    AdNetworkSettings Settings() const;
    // New conditions from the next request on (the draw streams go on where they stand).
    void SetSettings(const AdNetworkSettings& settings);

    LoadOutcome DrawLoad(AdFormat format);
    bool DrawPresentFailure(AdFormat format);
    // An index below `count`.
    std::size_t DrawIndex(std::size_t count);

    std::chrono::microseconds EventDelay() const;
    bool Post(std::chrono::microseconds delay, std::function<void()> task);
    void Stop() { _threads.Stop(); }

private:
    std::mt19937_64& Stream(AdFormat format);

    AdNetworkSettings _settings;
    const INetworkReachability* _reachability;
    mutable std::mutex _drawMutex;
    // One stream per format, so the draws of one format do not depend on how often the others ran.
    std::mt19937_64 _streams[4];
    std::mt19937_64 _creativeStream;
    AdNetworkThreads _threads;
};

}  // namespace platform
