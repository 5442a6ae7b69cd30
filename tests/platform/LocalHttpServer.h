#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace test {

// A cpp-httplib server on 127.0.0.1 with a port chosen by the OS, served from its own thread.
// Register routes through Http() before Start(). Counts every request it receives.
class LocalHttpServer {
public:
    LocalHttpServer() {
        _server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++_requests;
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }
    ~LocalHttpServer() { Stop(); }

    httplib::Server& Http() { return _server; }

    void Start() {
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() before the accept loop runs would be lost and leave the loop running forever.
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        ReleaseHeld();
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    int Port() const { return _port; }
    int Requests() const { return _requests.load(); }

    // A handler that answers only once ReleaseHeld() is called (or after `longest`), for
    // timeouts and for requests that are still running.
    void HoldUntilReleased(const std::string& path, const std::string& body,
                           std::chrono::milliseconds longest = std::chrono::milliseconds(5000)) {
        _server.Get(path, [this, body, longest](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(_holdMutex);
            _holdReleasedWake.wait_for(lock, longest, [this] { return _released; });
            response.set_content(body, "text/plain");
        });
    }
    void ReleaseHeld() {
        {
            std::lock_guard lock(_holdMutex);
            _released = true;
        }
        _holdReleasedWake.notify_all();
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<int> _requests{0};
    std::mutex _holdMutex;
    std::condition_variable _holdReleasedWake;
    bool _released = false;
};

}  // namespace test
