// Settles once per start whether the law asks the player's consent before ads are personalised:
// it asks the ad network's consent-configuration service and falls back to the last answer it
// stored when the network is missing, fails or is slow. The menus read the outcome through the
// start sequence; the player's own choice lives with the consent menu.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"

class ConsentController : public engine::Component {
public:
    static inline ConsentController* Instance = nullptr;
    ~ConsentController() override;

    // Where the service lives: a host name ("consent.example.org", asked over https) or an
    // address with its scheme. Empty: no service, the stored answer decides.
    std::string consentHost;

    bool requiresConsent = true;
    bool hasRequestRequiresConsentCompleted = false;

    // Ends when requiresConsent is settled, by the answer or after the bypass delay.
    engine::Routine WaitForRequiresConsent();

    // The service's last answer; none stored reads as required.
    static bool GetPreviouslyRequiredConsent();
    static void SetPreviouslyRequiredConsent(bool required);
    // Only an answer whose text after the first ":" is exactly "false}" means no consent is needed.
    static bool ParseEUjsonStringToBool(std::string_view text);
    // The address asked, or empty when there is no host.
    static std::string RequestUrl(const std::string& host);

    static constexpr const char* Path = "/getconfig/pubvendors";
    static constexpr float RequestTimeoutSeconds = 4;
    static constexpr float BypassSeconds = 5;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override;

private:
    engine::Routine RequestRequiresConsent();
    engine::Routine WaitToBypassRequestRequiresConsent();
};
