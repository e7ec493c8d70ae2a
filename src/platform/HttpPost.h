// One HTTP POST of a body to an address, as the analytics upload sends its batches. It runs on the
// calling thread and touches no game state, so a worker thread may call it. Only http and https
// addresses are sent, redirects are not followed, and a cancel flag ends a transfer early.
#pragma once

#include <atomic>
#include <string>

namespace platform {

struct HttpPostResult {
    bool ok = false;     // the server answered with a 2xx status
    long status = 0;     // the HTTP status, 0 when no answer came
    std::string error;   // why it failed, empty on success
};

HttpPostResult HttpPost(const std::string& url, const std::string& body, const std::string& contentType, long timeoutSeconds,
                        const std::atomic<bool>* cancel = nullptr);

}  // namespace platform
