/*
 * Makes HTTP GET requests with libcurl that a shared flag can interrupt. Get works on the calling
 * thread: it checks the address, sets up an easy handle, lets Perform drive it and returns either
 * a status with a body or an error text. GetAsync hands the request to PostHttpGet together with
 * the client's pool. CancelAll raises the flag that Perform reads between waits; nothing lowers it
 * again, so later requests on the same client end as aborted.
 */
#include "platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/PooledHttpGet.h"
#include "platform/UrlCheck.h"

namespace platform {
namespace {

constexpr std::size_t ASYNC_THREADS = 4;

// What AppendBody gathers for one request; `tooLarge` tells a stop at the size limit from curl's
// other write errors.
struct Transfer {
    std::string body;
    bool tooLarge = false;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before each append, so the body never passes the limit, while one of exactly
    // MAX_BODY_BYTES is accepted. The bytes counted are those after any content decoding.
    if (transfer->body.size() + bytes > CurlHttpClient::MAX_BODY_BYTES) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// Runs the transfer in short waits, so that a cancel ends it however long the server stays
// silent (the progress callback alone runs only about once a second while nothing arrives).
CURLcode Perform(CURL* handle, const std::atomic<bool>& aborting) {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK) return CURLE_FAILED_INIT;
    // This value stays if the flag ends the loop, and Get reports it as a shutdown.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (;;) {
        if (aborting.load()) break;
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int queued = 0;
            // Stands unless curl left a final message for this handle.
            result = CURLE_RECV_ERROR;
            while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == handle) result = message->data.result;
            }
            break;
        }
        // Returns early on socket activity, so the wait limits how late a cancel is noticed
        // without slowing a busy transfer.
        curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(CurlHttpClient::CANCEL_CHECK.count()), nullptr);
    }
    // The result is read before this call because curl's messages do not survive it. The easy
    // handle has to leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi.get(), handle);
    return result;
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// The comma operator runs curl's global set-up before the pool is constructed, then passes on
// ASYNC_THREADS.
CurlHttpClient::CurlHttpClient() : _pool((InitialiseCurlOnce(), ASYNC_THREADS), "HTTP") {}

CurlHttpClient::~CurlHttpClient() {
    // The flag goes up first so that stopping the pool need not wait out the timeouts of running
    // transfers.
    CancelAll();
    _pool.Stop();
}

void CurlHttpClient::CancelAll() { _aborting = true; }

HttpResponse CurlHttpClient::Get(const std::string& url, std::chrono::milliseconds timeout) {
    HttpResponse response;
    if (!IsHttpUrl(url)) {
        response.error = "not an http(s) address";
        return response;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "could not create a transfer";
        return response;
    }
    if (_aborting.load()) {
        response.error = "aborted: the client is shutting down";
        return response;
    }
    Transfer transfer;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // threads must not get SIGALRM from DNS timeouts
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Sketchfill/1.0");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = Perform(handle, _aborting);
    if (result != CURLE_OK) {
        // Tested first, because hitting the size limit reaches this point as a plain write error.
        if (transfer.tooLarge) {
            response.error = "response body too large";
        } else if (result == CURLE_ABORTED_BY_CALLBACK) {
            response.error = "aborted: the client is shutting down";
        } else {
            // curl may leave the buffer empty, in which case the general text for the code is
            // used.
            response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
        }
        return response;
    }
    // A 404 or 500 gets here too, since the transfer itself succeeded; the caller has to look at
    // the status.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.body);
    return response;
}

void CurlHttpClient::GetAsync(const std::string& url, FrameThread frameThread, std::function<void(HttpResponse)> onDone,
                              std::chrono::milliseconds timeout) {
    PostHttpGet(_pool, *this, url, std::move(frameThread), std::move(onDone), timeout);
}

}  // namespace platform
