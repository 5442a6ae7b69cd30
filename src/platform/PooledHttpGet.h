#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/IHttpClient.h"
#include "platform/WorkerPool.h"

namespace platform {

// How an HTTP client runs GetAsync: `client`'s blocking Get on one of `pool`'s threads, the
// response handed to `onDone` on `frameThread`.
void PostHttpGet(WorkerPool& pool, IHttpClient& client, const std::string& url, FrameThread frameThread,
                 std::function<void(HttpResponse)> onDone, std::chrono::milliseconds timeout);

}  // namespace platform
