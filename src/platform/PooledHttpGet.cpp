/*
 * Runs a blocking GET as a pool task.
 */
#include "platform/PooledHttpGet.h"

#include "platform/AnswerOn.h"

namespace platform {

void PostHttpGet(WorkerPool& pool, IHttpClient& client, const std::string& url, FrameThread frameThread,
                 std::function<void(HttpResponse)> onDone, std::chrono::milliseconds timeout) {
    // The URL is copied for the task's later run; the client is only referenced and must outlive
    // it.
    pool.Post([&client, url, timeout, answer = AnswerOn(std::move(frameThread), std::move(onDone), "HTTP GET")]() mutable {
        answer(client.Get(url, timeout));
    });
}

}  // namespace platform
