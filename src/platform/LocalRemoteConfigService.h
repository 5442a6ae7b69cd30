#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/IRemoteConfigService.h"
#include "platform/RemoteConfigSource.h"
#include "platform/RemoteConfigState.h"
#include "platform/WorkerPool.h"

namespace platform {

// The remote-configuration service with a local or http(s) source. Reading the source, the
// throttle decision and every write of its state file happen on its own worker thread, one task
// after another; completions reach the frame thread through the main-thread dispatcher.
class LocalRemoteConfigService : public IRemoteConfigService {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `clock` defaults to the game's wall clock. The state file lives in `dataDir`.
    LocalRemoteConfigService(std::string sourceLocation, IHttpClient& http, std::filesystem::path dataDir,
                             Clock clock = {});
    // Fetches that have not finished complete as Canceled.
    ~LocalRemoteConfigService() override;

    void SetDefaultsAsync(ConfigDefaults defaults, FrameThread frameThread, std::function<void()> onDone) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, FrameThread frameThread,
                    std::function<void(FetchTaskOutcome)> onDone) override;
    void ActivateAsync(FrameThread frameThread, std::function<void(bool activated)> onDone) override;

    FetchInfo Info() const override;
    std::vector<std::string> Keys() const override;
    RemoteConfigValue GetValue(const std::string& key) const override;

    std::chrono::seconds MinimumFetchInterval() const override;
    void SetMinimumFetchInterval(std::chrono::seconds interval) override;

    // Waits until every task posted so far has run (tests). Not for the frame loop.
    void WaitForWorker();

private:
    using FetchCallback = std::function<void(FetchTaskOutcome)>;

    FetchTaskOutcome RunFetch(std::chrono::seconds cacheExpiration);
    void Persist();

    RemoteConfigSource _source;
    std::filesystem::path _statePath;
    Clock _clock;

    mutable std::mutex _mutex;
    RemoteConfigState _state;
    std::map<std::string, std::string> _defaults;
    int _fetchesRunning = 0;
    std::map<int, FetchCallback> _fetchCallbacks;
    int _nextFetchId = 0;

    WorkerPool _worker;  // last: stopped before the members its tasks use go away
};

}  // namespace platform
