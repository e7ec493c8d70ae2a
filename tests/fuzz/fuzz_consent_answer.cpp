// The consent service's answer comes over the network and may be anything: a proxy's page, a cut
// answer, bytes. Whatever it holds must read as "consent required" unless it is exactly an
// object whose one value is false, so that no damaged answer turns personalised ads on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ads/ConsentController.h"

namespace {
void Require(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    bool requiresConsent = ConsentController::ParseEUjsonStringToBool(text);

    std::size_t colon = text.find(':');
    bool saysFalse = false;
    if (colon != std::string_view::npos) {
        std::string_view value = text.substr(colon + 1);
        std::size_t next = value.find(':');
        saysFalse = value.substr(0, next) == "false}";
    }
    Require(requiresConsent == !saysFalse);
    // Only the text up to the second ":" can matter: what follows changes nothing.
    if (std::size_t second = text.find(':', colon == std::string_view::npos ? text.size() : colon + 1);
        second != std::string_view::npos)
        Require(ConsentController::ParseEUjsonStringToBool(text.substr(0, second)) == requiresConsent);
    return 0;
}
