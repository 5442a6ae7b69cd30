#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>

#include "platform/IHttpClient.h"
#include "platform/WorkerPool.h"

namespace platform {

// HTTP(S) GET in a browser page, over the browser's own fetch. A blocking Get runs as a
// synchronous request, which browsers allow only off the page's main thread, so it is for the
// client's and the services' worker threads (as on the desktop); asynchronous requests run on a
// small pool of its own threads. The page's origin policy applies: another origin answers only
// when it allows this one (CORS). A transfer in flight runs to its end or its timeout after
// CancelAll; every later one fails at once.
class FetchHttpClient : public IHttpClient {
public:
    // Bodies larger than this fail instead of filling memory.
    static constexpr std::size_t MAX_BODY_BYTES = 32 * 1024 * 1024;

    FetchHttpClient();
    ~FetchHttpClient() override;

    HttpResponse Get(const std::string& url, std::chrono::milliseconds timeout = DEFAULT_TIMEOUT) override;
    void GetAsync(const std::string& url, FrameThread frameThread, std::function<void(HttpResponse)> onDone,
                  std::chrono::milliseconds timeout = DEFAULT_TIMEOUT) override;
    void CancelAll() override;

private:
    std::atomic<bool> _aborting{false};
    WorkerPool _pool;
};

}  // namespace platform
