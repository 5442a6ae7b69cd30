#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/FrameThread.h"

namespace platform {

// The outcome of one HTTP GET. A transport failure (no connection, timeout, refused URL) leaves
// `status` at 0 and says why in `error`; any HTTP answer, 404 included, is a completed transfer.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;

    // The server answered at all.
    bool Completed() const { return status != 0; }
    // The server answered with a 2xx status.
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

// HTTP(S) GET. Only http:// and https:// addresses are fetched (redirects included); anything
// else fails without touching the network.
class IHttpClient {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{10000};

    virtual ~IHttpClient() = default;

    // Blocks until the transfer ends or `timeout` passes. For worker threads only: the frame
    // thread must use GetAsync.
    virtual HttpResponse Get(const std::string& url, std::chrono::milliseconds timeout = DEFAULT_TIMEOUT) = 0;

    // Runs the transfer on the client's own threads and hands the response to `onDone` on
    // `frameThread`, the frame loop of the world that asked. Returns at once.
    virtual void GetAsync(const std::string& url, FrameThread frameThread, std::function<void(HttpResponse)> onDone,
                          std::chrono::milliseconds timeout = DEFAULT_TIMEOUT) = 0;

    // Ends every transfer in flight at once (each fails with an "aborted" error) and makes later
    // ones fail without touching the network: at quit nothing may wait for a server.
    virtual void CancelAll() = 0;
};

}  // namespace platform
