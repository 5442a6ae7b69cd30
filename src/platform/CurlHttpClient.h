#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>

#include "platform/IHttpClient.h"
#include "platform/WorkerPool.h"

namespace platform {

// HTTP(S) GET over libcurl. Asynchronous requests run on a small pool of its own threads;
// CancelAll or destroying the client aborts transfers in flight within CANCEL_CHECK and drops
// queued ones.
class CurlHttpClient : public IHttpClient {
public:
    // Bodies larger than this fail instead of filling memory.
    static constexpr std::size_t MAX_BODY_BYTES = 32 * 1024 * 1024;

    CurlHttpClient();
    ~CurlHttpClient() override;

    HttpResponse Get(const std::string& url, std::chrono::milliseconds timeout = DEFAULT_TIMEOUT) override;
    void GetAsync(const std::string& url, FrameThread frameThread, std::function<void(HttpResponse)> onDone,
                  std::chrono::milliseconds timeout = DEFAULT_TIMEOUT) override;
    void CancelAll() override;

    // How long a transfer may take to notice a cancel: the wait between checks of the flag.
    static constexpr std::chrono::milliseconds CANCEL_CHECK{20};

private:
    std::atomic<bool> _aborting{false};
    WorkerPool _pool;
};

}  // namespace platform
