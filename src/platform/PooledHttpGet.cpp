#include "platform/PooledHttpGet.h"

#include "engine/MainThreadDispatcher.h"

namespace platform {

void PostHttpGet(WorkerPool& pool, IHttpClient& client, const std::string& url,
                 std::function<void(HttpResponse)> onDone, std::chrono::milliseconds timeout) {
    pool.Post([&client, url, timeout, dispatcher = engine::MainThreadDispatcher::Current(),
               onDone = std::move(onDone)]() mutable {
        HttpResponse response = client.Get(url, timeout);
        dispatcher->Enqueue(
            [onDone = std::move(onDone), response = std::move(response)]() mutable {
                if (onDone) onDone(std::move(response));
            });
    });
}

}  // namespace platform
