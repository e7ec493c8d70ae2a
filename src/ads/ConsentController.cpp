/*
 * Settles whether consent is required by running a web request and a bypass timer side by side.
 * Whichever finishes first sets hasRequestRequiresConsentCompleted, which ends
 * WaitForRequiresConsent. A parsed answer is also stored, and that stored value decides when there
 * is no host, the request fails or the timer wins.
 */
#include "ads/ConsentController.h"

#include "core/PreferenceKey.h"
#include "engine/Log.h"
#include "platform/HttpClient.h"
#include "platform/PreferenceStore.h"

ConsentController::~ConsentController() {
    if (Instance == this) Instance = nullptr;
}

void ConsentController::OnDestroy() {
    // A newer controller may have taken over Instance, so only its own entry is cleared.
    if (Instance == this) Instance = nullptr;
}

bool ConsentController::GetPreviouslyRequiredConsent() {
    return platform::PreferenceStore::Current().GetInt(PreferenceKey::PreviouslyRequiredAdConsent, 1) == 1;
}

void ConsentController::SetPreviouslyRequiredConsent(bool required) {
    platform::PreferenceStore::Current().SetInt(PreferenceKey::PreviouslyRequiredAdConsent, required ? 1 : 0);
}

// {"a":false} leaves "false}" and returns false. Any other text, including one without a colon or
// with a space before false, counts as consent required.
bool ConsentController::ParseEUjsonStringToBool(std::string_view text) {
    std::size_t first = text.find(':');
    if (first == std::string_view::npos) return true;
    std::string_view second = text.substr(first + 1);
    second = second.substr(0, second.find(':'));
    return second != "false}";
}

std::string ConsentController::RequestUrl(const std::string& host) {
    if (host.empty()) return {};
    std::string base = host.find("://") == std::string::npos ? "https://" + host : host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + Path;
}

engine::Routine ConsentController::WaitForRequiresConsent() {
    StartRoutine(RequestRequiresConsent());
    StartRoutine(WaitToBypassRequestRequiresConsent());
    while (!hasRequestRequiresConsentCompleted) co_await engine::NextFrame{};
}

engine::Routine ConsentController::RequestRequiresConsent() {
    std::string url = RequestUrl(consentHost);
    if (url.empty()) {
        requiresConsent = GetPreviouslyRequiredConsent();
    } else {
        std::shared_ptr<platform::HttpRequest> request = platform::HttpGet(url, RequestTimeoutSeconds);
        while (!request->IsDone()) co_await engine::NextFrame{};
        const platform::HttpResponse& response = request->Response();
        if (!response.ok) {
            engine::Log::Warning("The consent question could not be settled by the service: " + response.error);
            requiresConsent = GetPreviouslyRequiredConsent();
        } else {
            requiresConsent = ParseEUjsonStringToBool(response.body);
            // Only a real answer is stored; a failure leaves the earlier one for later starts.
            SetPreviouslyRequiredConsent(requiresConsent);
        }
    }
    hasRequestRequiresConsentCompleted = true;
}

engine::Routine ConsentController::WaitToBypassRequestRequiresConsent() {
    // The 5 seconds outlast the request's timeout of 4, so the request normally gets to settle the
    // question itself.
    co_await engine::WaitSeconds{BypassSeconds};
    if (hasRequestRequiresConsentCompleted) co_return;
    requiresConsent = GetPreviouslyRequiredConsent();
    hasRequestRequiresConsentCompleted = true;
}
