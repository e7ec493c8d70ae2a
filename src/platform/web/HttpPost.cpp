// The browser's back end of HttpPost. A page cannot wait for an answer on the calling thread and
// has no worker threads here, so a synchronous POST is refused; nothing in the page calls it, as
// the analytics upload runs only where a worker thread starts.
#include "platform/HttpPost.h"

namespace platform {

HttpPostResult HttpPost(const std::string&, const std::string&, const std::string&, long, const std::atomic<bool>*) {
    HttpPostResult result;
    result.error = "a page sends no HTTP request that waits for its answer";
    return result;
}

}  // namespace platform
