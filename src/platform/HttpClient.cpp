/*
 * Fetches an address with libcurl on a thread owned by the request object. The constructor starts
 * the worker, Run collects the answer in a local response and publishes it at the end, and the
 * destructor cancels and joins. Two atomic flags link the threads: one asks the worker to stop,
 * the other tells the poller that the response may be read.
 */
#include "platform/HttpClient.h"

#include <mutex>

#include <curl/curl.h>

namespace platform {

namespace {

// Lives on the stack of Run, which is enough because both callbacks are called during
// curl_easy_perform.
struct Transfer {
    std::string* body;
    std::size_t maxBodyBytes;
    bool tooLarge = false;
    const std::atomic<bool>* cancelled;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // Tested before appending, so the body never grows past the limit; an answer of exactly
    // maxBodyBytes still passes.
    if (transfer->body->size() + bytes > transfer->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    transfer->body->append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A value other than 0 makes libcurl abort the transfer. Relaxed order is enough because the
    // flag guards no other data.
    return static_cast<Transfer*>(user)->cancelled->load(std::memory_order_relaxed) ? 1 : 0;
}

void InitializeOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpRequest::HttpRequest(std::string url, float timeoutSeconds, std::size_t maxBodyBytes) {
    InitializeOnce();
    // Started in the constructor's body, when all members exist, because Run uses them at once.
    _worker = std::thread(&HttpRequest::Run, this, std::move(url), timeoutSeconds, maxBodyBytes);
}

HttpRequest::~HttpRequest() {
    _cancelled.store(true, std::memory_order_relaxed);
    // The worker writes to this object's members, so they must not go away before it has ended.
    if (_worker.joinable()) _worker.join();
}

void HttpRequest::Run(std::string url, float timeoutSeconds, std::size_t maxBodyBytes) {
    HttpResponse response;
    Transfer transfer{&response.body, maxBodyBytes, false, &_cancelled};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP client could not be set up";
    } else {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        // Signals cannot serve a time-out on a worker thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        CURLcode result = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        // Tested first because stopping in WriteBody also makes the result an error, and its text
        // would hide the real cause.
        if (transfer.tooLarge) {
            response.error = "the answer of " + url + " is larger than " + std::to_string(maxBodyBytes) + " bytes";
        } else if (result != CURLE_OK) {
            response.error = url + ": " + (errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(result)));
        } else if (response.status < 200 || response.status > 299) {
            response.error = url + " answered with the HTTP status " + std::to_string(response.status);
        } else {
            response.ok = true;
        }
        curl_easy_cleanup(curl);
    }
    // A failed request hands out no partial body.
    if (!response.ok) response.body.clear();
    _response = std::move(response);
    // Has to stay the last step: the release store pairs with the acquire load in IsDone, so a
    // poller that sees true also sees the whole response.
    _done.store(true, std::memory_order_release);
}

std::shared_ptr<HttpRequest> HttpGet(const std::string& url, float timeoutSeconds) {
    return std::make_shared<HttpRequest>(url, timeoutSeconds);
}

}  // namespace platform
