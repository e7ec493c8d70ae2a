// The browser's back end of HttpPost. A page cannot wait for an answer on its one thread, so the
// synchronous HttpPost is refused (nothing in the page calls it: the analytics upload runs on the
// frame loop there) and HttpPostRequest sends the POST with the page's fetch.
#include "platform/HttpPost.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <unordered_map>

#include "platform/UrlOpener.h"

namespace platform {
namespace {

// What a running POST needs until it ends. Emscripten does not copy the request data, so the body
// lives here rather than in the constructor's locals.
struct Sending {
    emscripten_fetch_t* fetch = nullptr;
    std::string url, body, contentType;
};

// Keyed by the request's address. An entry means the request still waits for its answer; a
// callback that finds none must not touch the request, which may be destroyed.
std::unordered_map<const HttpPostRequest*, Sending>& Running() {
    static std::unordered_map<const HttpPostRequest*, Sending> running;
    return running;
}

}  // namespace

HttpPostResult HttpPost(const std::string&, const std::string&, const std::string&, long, const std::atomic<bool>*) {
    HttpPostResult result;
    result.error = "a page sends no HTTP request that waits for its answer";
    return result;
}

struct HttpPostAccess {
    // Serves success and error alike, since the status alone decides: 204 is ok, 404 gives "HTTP
    // status 404", and 0 means that no answer came.
    static void Finish(emscripten_fetch_t* fetch) {
        auto* request = static_cast<HttpPostRequest*>(fetch->userData);
        auto it = Running().find(request);
        if (it == Running().end()) {
            emscripten_fetch_close(fetch);
            return;
        }
        HttpPostResult result;
        result.status = fetch->status;
        result.ok = fetch->status >= 200 && fetch->status < 300;
        if (!result.ok)
            result.error = fetch->status == 0 ? "no answer (the network, a time-out or the browser's rules)"
                                              : "HTTP status " + std::to_string(fetch->status);
        Running().erase(it);
        emscripten_fetch_close(fetch);
        request->_result = std::move(result);
        // Set last and with release order, so a reader that loads the flag with acquire order also
        // sees the whole result.
        request->_done.store(true, std::memory_order_release);
    }
};

HttpPostRequest::HttpPostRequest(std::string url, std::string body, std::string contentType, long timeoutSeconds) {
    // A refused address is done at once and never enters the map, so the destructor finds nothing
    // to close.
    if (!IsOpenableUrl(url)) {
        _result.error = "only plain http and https addresses are sent";
        _done.store(true, std::memory_order_release);
        return;
    }
    // References to unordered_map elements survive later insertions, so these strings keep their
    // addresses while other requests start.
    Sending& sending = Running()[this];
    sending.url = std::move(url);
    sending.body = std::move(body);
    sending.contentType = std::move(contentType);
    const char* headers[] = {"Content-Type", sending.contentType.c_str(), nullptr};

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "POST");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.requestHeaders = headers;
    attributes.requestData = sending.body.data();
    attributes.requestDataSize = sending.body.size();
    attributes.timeoutMSecs = static_cast<unsigned long>(timeoutSeconds * 1000);
    attributes.userData = this;
    attributes.onsuccess = HttpPostAccess::Finish;
    attributes.onerror = HttpPostAccess::Finish;
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, sending.url.c_str());
    // Looked up again because a callback that ran inside emscripten_fetch would have erased the
    // entry and left the sending reference dangling.
    if (auto it = Running().find(this); it != Running().end()) it->second.fetch = fetch;
}

// A finished request has no entry left, so its fetch is not closed a second time. A running one is
// unlisted before the close, so callbacks raised by aborting it never reach this object.
HttpPostRequest::~HttpPostRequest() {
    auto it = Running().find(this);
    if (it == Running().end()) return;
    emscripten_fetch_t* fetch = it->second.fetch;
    Running().erase(it);
    if (fetch) emscripten_fetch_close(fetch);
}

}  // namespace platform
