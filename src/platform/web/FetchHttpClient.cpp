/*
 * Performs HTTP GETs through Emscripten's fetch, blocking the calling worker until the answer is
 * there. GetAsync queues the request on the client's own pool and hands over this client to carry
 * it out. Failures are reported in the response's error text, and the shared abort flag turns away
 * requests that have not yet reached the browser.
 */
#include "platform/web/FetchHttpClient.h"

#include <emscripten/fetch.h>
#include <emscripten/threading.h>

#include <cstring>
#include <memory>

#include "platform/PooledHttpGet.h"
#include "platform/UrlCheck.h"

namespace platform {
namespace {

constexpr std::size_t ASYNC_THREADS = 2;

struct FetchCloser {
    void operator()(emscripten_fetch_t* fetch) const { emscripten_fetch_close(fetch); }
};

}  // namespace

FetchHttpClient::FetchHttpClient() : _pool(ASYNC_THREADS, "HTTP") {}

// The flag goes up first so that requests starting now return at once; then Stop joins the
// threads, which must end while the client they use still exists.
FetchHttpClient::~FetchHttpClient() {
    CancelAll();
    _pool.Stop();
}

void FetchHttpClient::CancelAll() { _aborting = true; }

HttpResponse FetchHttpClient::Get(const std::string& url, std::chrono::milliseconds timeout) {
    HttpResponse response;
    // The checks that need no network come first, so a refused address or a client shutting down
    // never reaches the browser.
    if (!IsHttpUrl(url)) {
        response.error = "not an http(s) address";
        return response;
    }
    if (_aborting.load()) {
        response.error = "aborted: the client is shutting down";
        return response;
    }
    if (emscripten_is_main_browser_thread()) {
        // A synchronous request would freeze the page; the browser refuses it there anyway.
        response.error = "a blocking request on the page's main thread";
        return response;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    // LOAD_TO_MEMORY makes the whole body available in fetch->data, SYNCHRONOUS holds this thread
    // until the transfer ends, and REPLACE skips a copy stored by an earlier fetch.
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS | EMSCRIPTEN_FETCH_REPLACE;
    attributes.timeoutMSecs = static_cast<unsigned long>(timeout.count());
    // The owner closes the fetch on every return below, so the body and status text must be copied
    // out before that.
    std::unique_ptr<emscripten_fetch_t, FetchCloser> fetch(emscripten_fetch(&attributes, url.c_str()));
    if (!fetch) {
        response.error = "the browser refused the request";
        return response;
    }
    if (fetch->status == 0) {
        // No answer: the network, a timeout or the page's origin policy stopped it.
        response.error = fetch->statusText[0] != '\0' ? fetch->statusText : "no answer";
        return response;
    }
    if (fetch->numBytes > MAX_BODY_BYTES) {
        response.error = "response body too large";
        return response;
    }
    // Status codes are not judged here: a 404 comes back with its status and body, and the caller
    // has to check it.
    response.status = fetch->status;
    response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    return response;
}

void FetchHttpClient::GetAsync(const std::string& url, FrameThread frameThread, std::function<void(HttpResponse)> onDone,
                               std::chrono::milliseconds timeout) {
    PostHttpGet(_pool, *this, url, std::move(frameThread), std::move(onDone), timeout);
}

}  // namespace platform
