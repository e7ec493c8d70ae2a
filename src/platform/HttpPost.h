// One HTTP POST of a body to an address, as the analytics upload sends its batches. It runs on the
// calling thread and touches no game state, so a worker thread may call it. Only http and https
// addresses are sent, redirects are not followed, and a cancel flag ends a transfer early.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace platform {

struct HttpPostResult {
    bool ok = false;     // the server answered with a 2xx status
    long status = 0;     // the HTTP status, 0 when no answer came
    std::string error;   // why it failed, empty on success
};

HttpPostResult HttpPost(const std::string& url, const std::string& body, const std::string& contentType, long timeoutSeconds,
                        const std::atomic<bool>* cancel = nullptr);

// The same POST started at once and finished off the frame loop, which polls IsDone and then
// reads Result; the browser's back end sends it with the page's fetch, the desktop's on a thread
// of its own. Destroying a request still running cancels it.
class HttpPostRequest {
public:
    HttpPostRequest(std::string url, std::string body, std::string contentType, long timeoutSeconds);
    ~HttpPostRequest();
    HttpPostRequest(const HttpPostRequest&) = delete;
    HttpPostRequest& operator=(const HttpPostRequest&) = delete;

    bool IsDone() const { return _done.load(std::memory_order_acquire); }
    // Valid once IsDone is true.
    const HttpPostResult& Result() const { return _result; }

private:
    friend struct HttpPostAccess;
    HttpPostResult _result;
    std::atomic<bool> _done{false};
    std::atomic<bool> _cancel{false};
    std::thread _worker;
};

}  // namespace platform
