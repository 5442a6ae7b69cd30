/*
 * Decides how simulated ad requests end and runs the delayed work that reports them. A caller
 * draws an outcome first, then gives Post a task to run after the drawn delay. One mutex guards
 * the settings and the random streams, so a draw never mixes two sets of settings.
 */
#include "platform/SimulatedAdBackend.h"

#include <algorithm>

#include "platform/INetworkReachability.h"

namespace platform {
namespace {

// Negative times become zero, and fractions of a microsecond are cut off: 1.5 ms gives 1500
// microseconds.
std::chrono::microseconds FromMs(double ms) {
    return std::chrono::microseconds(static_cast<long long>(std::max(0.0, ms) * 1000.0));
}

}  // namespace

SimulatedAdBackend::SimulatedAdBackend(AdNetworkSettings settings, const INetworkReachability* reachability,
                                       std::size_t threadCount)
    : _settings(settings), _reachability(reachability), _threads(threadCount) {
    // Each stream gets its own seed: with a settings seed of 2, the format streams take 9 to 12
    // and the creative stream 13.
    for (std::size_t i = 0; i < 4; ++i) _streams[i].seed(_settings.seed * 4 + i + 1);
    _creativeStream.seed(_settings.seed * 4 + 5);
}

AdNetworkSettings SimulatedAdBackend::Settings() const {
    std::lock_guard lock(_drawMutex);
    return _settings;
}

void SimulatedAdBackend::SetSettings(const AdNetworkSettings& settings) {
    std::lock_guard lock(_drawMutex);
    _settings = settings;
}

// Call with _drawMutex held, since drawing advances the generator. The format's numeric value is
// the array index, so it must stay below 4.
std::mt19937_64& SimulatedAdBackend::Stream(AdFormat format) { return _streams[static_cast<std::size_t>(format)]; }

SimulatedAdBackend::LoadOutcome SimulatedAdBackend::DrawLoad(AdFormat format) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::lock_guard lock(_drawMutex);
    const AdFormatSettings f = _settings.For(format);
    auto& stream = Stream(format);
    // Three draws per request whatever the outcome, so one request never shifts the next.
    double jitter = (unit(stream) * 2 - 1) * f.jitterMs;
    // The jitter above lies between minus and plus jitterMs: a latency of 400 with a jitter of 100
    // gives 300 to just under 500 ms.
    double failure = unit(stream);
    double fill = unit(stream);
    LoadOutcome outcome;
    outcome.delay = FromMs(f.latencyMs + jitter);
    if (_reachability != nullptr && _reachability->Reachability() == NetworkReachability::NotReachable) {
        // Being offline overrides both draws and is reported after a quarter of the usual delay.
        outcome.delay = FromMs((f.latencyMs + jitter) / 4);
        outcome.error = AdError{AdError::NETWORK_ERROR, "Network error: the device is offline"};
    } else if (failure < f.failureRate) {
        outcome.error = AdError{AdError::NETWORK_ERROR, "Network error: the request timed out"};
    } else if (fill >= f.fillRate) {
        outcome.error = AdError{AdError::NO_FILL, "No fill: no ad to show"};
    }
    return outcome;
}

bool SimulatedAdBackend::DrawPresentFailure(AdFormat format) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::lock_guard lock(_drawMutex);
    // This draws from the same stream as DrawLoad, so each show attempt moves that format's later
    // load outcomes along by one draw.
    return unit(Stream(format)) < _settings.For(format).presentFailureRate;
}

std::size_t SimulatedAdBackend::DrawIndex(std::size_t count) {
    // Without this, count - 1 would wrap around to the largest size_t.
    if (count == 0) return 0;
    std::lock_guard lock(_drawMutex);
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(_creativeStream);
}

std::chrono::microseconds SimulatedAdBackend::EventDelay() const {
    std::lock_guard lock(_drawMutex);
    return FromMs(_settings.eventDelayMs);
}

bool SimulatedAdBackend::Post(std::chrono::microseconds delay, std::function<void()> task) {
    return _threads.PostAfter(delay, std::move(task));
}

}  // namespace platform
