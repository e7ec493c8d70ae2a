/*
 * Sends one POST through libcurl and reduces the outcome to a status and an error text. HttpPost
 * blocks its caller; HttpPostRequest runs it on a worker thread and passes its own cancel flag,
 * which the transfer checks through the progress callback. The result belongs to the worker until
 * _done is set.
 */
#include "platform/HttpPost.h"

#include <curl/curl.h>

#include <mutex>

namespace platform {
namespace {

// Several workers may post at the same time, so the global set-up runs under call_once.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Claiming every byte as handled matters: a smaller count makes curl abort the transfer with a
// write error.
std::size_t DiscardAnswer(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// A result other than zero makes curl abort the transfer. Without a flag it runs until it finishes
// or times out.
int CheckCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* flag = static_cast<const std::atomic<bool>*>(cancel);
    return flag && flag->load() ? 1 : 0;
}

}  // namespace

HttpPostResult HttpPost(const std::string& url, const std::string& body, const std::string& contentType, long timeoutSeconds,
                        const std::atomic<bool>* cancel) {
    HttpPostResult result;
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "no HTTP handle";
        return result;
    }
    std::string header = "Content-Type: " + contentType;
    curl_slist* headers = curl_slist_append(nullptr, header.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // The address comes from edition content: it may name no other protocol, nor lead elsewhere.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // Curl keeps this pointer without copying, so the body must outlive the transfer. The explicit
    // size lets it contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
    // Keeps curl from using signals for timeouts, which do not mix with worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardAnswer);
    // Curl calls the progress function only while this option is off, so cancelling depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));

    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
        // As redirects are not followed, a 302 ends here as a failure with "HTTP status 302".
        result.ok = result.status >= 200 && result.status < 300;
        if (!result.ok) result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.error = curl_easy_strerror(code);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

HttpPostRequest::HttpPostRequest(std::string url, std::string body, std::string contentType, long timeoutSeconds) {
    _worker = std::thread([this, url = std::move(url), body = std::move(body), contentType = std::move(contentType), timeoutSeconds] {
        _result = HttpPost(url, body, contentType, timeoutSeconds, &_cancel);
        // The release store pairs with the acquire load in IsDone, so a reader that sees true also
        // sees the whole result.
        _done.store(true, std::memory_order_release);
    });
}

HttpPostRequest::~HttpPostRequest() {
    // The flag goes up before the join, otherwise the join would wait for the full transfer. The
    // join keeps the members alive while the worker uses them.
    _cancel = true;
    if (_worker.joinable()) _worker.join();
}

}  // namespace platform
