/*
 * Serves configuration values from two layers, activated remote values over built-in defaults, and
 * keeps the remote state in a file. Fetching, activating, changing the interval and saving are
 * tasks of a single worker, so they run one after another in the order they were posted. A fetch
 * only stores its values beside the active ones; they become visible to readers after an
 * activation. Getters answer at once from memory under the mutex, which is not held while the
 * source is read, the file is saved or a callback is called.
 */
#include "platform/LocalRemoteConfigService.h"

#include <future>
#include <set>

#include "engine/Log.h"
#include "engine/WallClock.h"
#include "platform/AnswerOn.h"

namespace platform {

LocalRemoteConfigService::LocalRemoteConfigService(std::string sourceLocation, IHttpClient& http,
                                                   std::filesystem::path dataDir, Clock clock)
    : _source(std::move(sourceLocation), http),
      _statePath(std::move(dataDir) / RemoteConfigState::FILE_NAME),
      _clock(clock ? std::move(clock) : Clock([] { return engine::WallClock::Now().instant; })),
      _worker(1, "Remote config") {
    // Loading is the worker's first task, so every later task sees the stored state.
    _worker.Post([this] {
        RemoteConfigState loaded = RemoteConfigState::Load(_statePath);
        std::lock_guard lock(_mutex);
        _state = std::move(loaded);
    });
}

LocalRemoteConfigService::~LocalRemoteConfigService() {
    // The tasks use this object through a bare pointer, so the worker stops before anything else
    // is taken apart.
    _worker.Stop();
    std::map<int, FetchCallback> unfinished;
    {
        std::lock_guard lock(_mutex);
        // A callback is taken out of the map either here or by its own fetch task, so each fetch
        // is answered once.
        unfinished.swap(_fetchCallbacks);
    }
    // Each answers on the frame loop of the world that asked, if it still runs.
    for (auto& [id, callback] : unfinished) callback(FetchTaskOutcome::Canceled);
}

void LocalRemoteConfigService::SetDefaultsAsync(ConfigDefaults defaults, FrameThread frameThread,
                                                std::function<void()> onDone) {
    {
        std::lock_guard lock(_mutex);
        // The new defaults replace the old set entirely; keys missing from it are gone.
        _defaults.clear();
        for (const auto& [key, value] : defaults) _defaults[key] = value.Text();
    }
    AnswerOn(std::move(frameThread), std::move(onDone), "Remote config defaults")();
}

void LocalRemoteConfigService::FetchAsync(std::chrono::seconds cacheExpiration, FrameThread frameThread,
                                          FetchCallback onDone) {
    int id = 0;
    {
        std::lock_guard lock(_mutex);
        id = _nextFetchId++;
        // Registered before the task is posted, so that the worker finds the callback however soon
        // it runs.
        _fetchCallbacks.emplace(id, AnswerOn(std::move(frameThread), std::move(onDone), "Remote config fetch"));
        ++_fetchesRunning;
    }
    _worker.Post([this, id, cacheExpiration] {
        const FetchTaskOutcome outcome = RunFetch(cacheExpiration);
        FetchCallback callback;
        {
            std::lock_guard lock(_mutex);
            // Lowered before the callback is called, so a caller asking Info from there doesn't
            // see its own fetch as pending.
            --_fetchesRunning;
            const auto found = _fetchCallbacks.find(id);
            if (found == _fetchCallbacks.end()) return;
            callback = std::move(found->second);
            _fetchCallbacks.erase(found);
        }
        callback(outcome);
    });
}

// Tries three answers in order: the cache, a refusal by the throttle, then the source. With an
// expiration of 3600 s and values fetched 600 s ago, the cache answers and the source is not read.
// An expiration of 0 skips the cache but not the throttle.
FetchTaskOutcome LocalRemoteConfigService::RunFetch(std::chrono::seconds cacheExpiration) {
    const auto now = _clock();
    bool haveCacheHit = true;
    {
        std::lock_guard lock(_mutex);
        // A fetch time at the clock's epoch stands for "never fetched".
        const bool haveFetch = _state.fetched.has_value() && _state.info.fetchTime.time_since_epoch().count() != 0;
        if (cacheExpiration.count() > 0 && haveFetch && now - _state.info.fetchTime < cacheExpiration) {
            // Young enough: the cached values stand in for the source.
            _state.info.status = LastFetchStatus::Success;
            _state.info.failureReason = FetchFailureReason::None;
            _state.info.failureMessage.clear();
        } else {
            haveCacheHit = false;
        }
    }
    if (haveCacheHit) {
        Persist();
        return FetchTaskOutcome::Completed;
    }
    {
        std::unique_lock lock(_mutex);
        const bool readBefore = _state.lastSourceRead.time_since_epoch().count() != 0;
        // With an interval of 60 s and a read at second 100, a fetch at 130 fails and reports 160
        // as the end of the throttle; at 160 it goes through.
        const auto throttleEnd = _state.lastSourceRead + _state.minimumFetchInterval;
        if (readBefore && _state.minimumFetchInterval.count() > 0 && now < throttleEnd) {
            _state.info.status = LastFetchStatus::Failure;
            _state.info.failureReason = FetchFailureReason::Throttled;
            _state.info.failureMessage = "fetch throttled: the minimum fetch interval has not passed";
            _state.info.throttledEndTime = throttleEnd;
            // Persist locks the same mutex, so it must be released first.
            lock.unlock();
            Persist();
            return FetchTaskOutcome::Failed;
        }
        // Noted before the read, so failed reads count towards the throttle as well.
        _state.lastSourceRead = now;
    }

    RemoteConfigSource::Result result = _source.Read();
    {
        std::lock_guard lock(_mutex);
        if (result.values) {
            // Moving from an optional leaves it engaged, so the later tests of result.values still
            // tell success from failure.
            _state.fetched = std::move(result.values);
            _state.fetchedActivated = false;
            _state.info.status = LastFetchStatus::Success;
            _state.info.failureReason = FetchFailureReason::None;
            _state.info.failureMessage.clear();
            _state.info.fetchTime = _clock();
        } else {
            // The earlier values and their fetch time stay as they were, so a failed read doesn't
            // cost the cache.
            _state.info.status = LastFetchStatus::Failure;
            _state.info.failureReason = FetchFailureReason::Error;
            _state.info.failureMessage = result.error;
        }
    }
    if (!result.values) {
        // Having no source is the default, not a fault: the built-in values serve.
        if (_source.HasLocation()) {
            engine::Log::Error("Remote config fetch failed: " + result.error);
        } else {
            engine::Log::Info("Remote config: no source is set; the built-in values serve");
        }
    }
    Persist();
    return result.values ? FetchTaskOutcome::Completed : FetchTaskOutcome::Failed;
}

// Runs on the worker, so a fetch posted earlier has finished by then. Answers false when nothing
// was fetched or the newest values are active already.
void LocalRemoteConfigService::ActivateAsync(FrameThread frameThread, std::function<void(bool activated)> onDone) {
    _worker.Post([this, onDone = AnswerOn(std::move(frameThread), std::move(onDone), "Remote config activation")]() mutable {
        bool activated = false;
        {
            std::lock_guard lock(_mutex);
            if (_state.fetched && !_state.fetchedActivated) {
                // Copied, not moved: the cache check in RunFetch needs the fetched values to
                // remain.
                _state.active = _state.fetched;
                _state.fetchedActivated = true;
                activated = true;
            }
        }
        if (activated) Persist();
        onDone(activated);
    });
}

// Saves a copy so that getters don't wait for the disk. Call it on the worker only, which keeps
// saves from overlapping, and without holding the mutex.
void LocalRemoteConfigService::Persist() {
    RemoteConfigState snapshot;
    {
        std::lock_guard lock(_mutex);
        snapshot = _state;
    }
    snapshot.Save(_statePath);
}

FetchInfo LocalRemoteConfigService::Info() const {
    std::lock_guard lock(_mutex);
    FetchInfo info = _state.info;
    // Pending is set on the returned copy alone and never reaches the stored state.
    if (_fetchesRunning > 0) info.status = LastFetchStatus::Pending;
    return info;
}

std::vector<std::string> LocalRemoteConfigService::Keys() const {
    std::lock_guard lock(_mutex);
    // The set merges both layers: defaults "b" and "a" with active "b" and "c" give a, b, c.
    std::set<std::string> keys;
    for (const auto& [key, value] : _defaults) keys.insert(key);
    if (_state.active) {
        for (const auto& [key, value] : *_state.active) keys.insert(key);
    }
    return {keys.begin(), keys.end()};
}

// Looks at active values first, then defaults. A key in neither gives a default-constructed value,
// and values fetched but not yet activated are ignored.
RemoteConfigValue LocalRemoteConfigService::GetValue(const std::string& key) const {
    std::lock_guard lock(_mutex);
    if (_state.active) {
        if (const auto found = _state.active->find(key); found != _state.active->end()) {
            return {found->second, ConfigValueSource::Remote};
        }
    }
    if (const auto found = _defaults.find(key); found != _defaults.end()) return {found->second, ConfigValueSource::Default};
    return {};
}

std::chrono::seconds LocalRemoteConfigService::MinimumFetchInterval() const {
    std::lock_guard lock(_mutex);
    return _state.minimumFetchInterval;
}

void LocalRemoteConfigService::SetMinimumFetchInterval(std::chrono::seconds interval) {
    _worker.Post([this, interval] {
        {
            std::lock_guard lock(_mutex);
            // A negative interval becomes 0, which turns the throttle off. Being a worker task,
            // the change applies to fetches posted after it, and MinimumFetchInterval may return
            // the old value until it has run.
            _state.minimumFetchInterval = std::max(interval, std::chrono::seconds(0));
        }
        Persist();
    });
}

void LocalRemoteConfigService::WaitForWorker() {
    std::promise<void> done;
    auto finished = done.get_future();
    // Waits only if the task was accepted, as nothing else would fulfil the promise. The wait also
    // keeps the promise alive while the task refers to it.
    if (_worker.Post([&done] { done.set_value(); })) finished.wait();
}

}  // namespace platform
