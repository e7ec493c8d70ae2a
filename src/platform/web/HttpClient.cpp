// The browser's back end of HttpRequest: the GET goes through the page's fetch, which never
// blocks the frame loop, and its answer is handed over in a callback between frames. The browser
// applies its own rules on top (same origin or CORS); redirects are followed by the browser.
#include "platform/HttpClient.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <unordered_map>

#include "platform/UrlOpener.h"

namespace platform {
namespace {

struct Pending {
    emscripten_fetch_t* fetch = nullptr;
    std::string url;
    std::size_t maxBodyBytes = 0;
};

// The fetch of each request still running; the header keeps no room for it.
std::unordered_map<const HttpRequest*, Pending>& Running() {
    static std::unordered_map<const HttpRequest*, Pending> running;
    return running;
}

}  // namespace

// Called from the fetch's callbacks: the request's answer, then the fetch is closed.
struct HttpRequestAccess {
    static void Finish(emscripten_fetch_t* fetch, bool arrived) {
        auto* request = static_cast<HttpRequest*>(fetch->userData);
        auto it = Running().find(request);
        if (it == Running().end()) {
            emscripten_fetch_close(fetch);
            return;
        }
        HttpResponse response;
        response.status = fetch->status;
        const std::string& url = it->second.url;
        if (!arrived && fetch->status == 0) {
            response.error = url + ": no answer (the network, a time-out or the browser's rules)";
        } else if (static_cast<std::size_t>(fetch->numBytes) > it->second.maxBodyBytes) {
            response.error = "the answer of " + url + " is larger than " + std::to_string(it->second.maxBodyBytes) + " bytes";
        } else if (fetch->status < 200 || fetch->status > 299) {
            response.error = url + " answered with the HTTP status " + std::to_string(fetch->status);
        } else {
            response.ok = true;
            response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        }
        Running().erase(it);
        emscripten_fetch_close(fetch);
        request->_response = std::move(response);
        request->_done.store(true, std::memory_order_release);
    }
};

HttpRequest::HttpRequest(std::string url, float timeoutSeconds, std::size_t maxBodyBytes) {
    if (!IsOpenableUrl(url)) {
        _response.error = "only plain http and https addresses are fetched";
        _done.store(true, std::memory_order_release);
        return;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(timeoutSeconds * 1000);
    attributes.userData = this;
    attributes.onsuccess = [](emscripten_fetch_t* fetch) { HttpRequestAccess::Finish(fetch, true); };
    attributes.onerror = [](emscripten_fetch_t* fetch) { HttpRequestAccess::Finish(fetch, false); };
    Running()[this] = Pending{nullptr, url, maxBodyBytes};
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, url.c_str());
    if (auto it = Running().find(this); it != Running().end()) it->second.fetch = fetch;
}

HttpRequest::~HttpRequest() {
    auto it = Running().find(this);
    if (it == Running().end()) return;
    emscripten_fetch_t* fetch = it->second.fetch;
    Running().erase(it);
    // Closing a fetch still running aborts it; its callbacks then find no request.
    if (fetch) emscripten_fetch_close(fetch);
}

void HttpRequest::Run(std::string, float, std::size_t) {}

std::shared_ptr<HttpRequest> HttpGet(const std::string& url, float timeoutSeconds) {
    return std::make_shared<HttpRequest>(url, timeoutSeconds);
}

}  // namespace platform
