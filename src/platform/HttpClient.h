// One HTTP GET at a time per request, run on a worker thread so that the frame loop never waits
// on the network. The frame loop polls the request (a frame routine waits until IsDone) and then
// reads its response; nothing of the game is touched off the frame loop.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace platform {

struct HttpResponse {
    bool ok = false;       // a 2xx answer arrived in time and was read whole
    long status = 0;       // the HTTP status, 0 when none arrived
    std::string body;
    std::string error;     // what went wrong, for the log; empty when ok
};

class HttpRequest {
public:
    // Starts the GET at once. Only http and https addresses are fetched, redirects are not
    // followed, and an answer larger than maxBodyBytes counts as an error.
    HttpRequest(std::string url, float timeoutSeconds, std::size_t maxBodyBytes = 64 * 1024);
    // Cancels a request still running and waits for its thread, which ends within a moment.
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone() const { return _done.load(std::memory_order_acquire); }
    // Valid once IsDone is true.
    const HttpResponse& Response() const { return _response; }

private:
    // The browser's back end hands the answer over from the page's fetch callbacks.
    friend struct HttpRequestAccess;
    void Run(std::string url, float timeoutSeconds, std::size_t maxBodyBytes);

    HttpResponse _response;
    std::atomic<bool> _done{false};
    std::atomic<bool> _cancelled{false};
    std::thread _worker;
};

// Starts a GET; the request lives as long as someone holds it.
std::shared_ptr<HttpRequest> HttpGet(const std::string& url, float timeoutSeconds);

}  // namespace platform
