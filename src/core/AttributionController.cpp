/*
 * Creates the licence objects from a fixed table, finds them again by name, builds the
 * picture-credit list and opens the web page of a tapped licence. InitializeLicences has to run
 * first: until then both lookups return null. They hand out plain pointers into _licences, which
 * stay valid until InitializeLicences runs again or the component is destroyed. ClickLicence goes
 * the opposite way from the rows: it reads the licence name shown in the tapped row and looks it
 * up through Instance.
 */
#include "core/AttributionController.h"

#include "core/RegionAttribute.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"
#include "platform/UrlOpener.h"

// A newer component may have taken over Instance in Awake; destroying the older one must then
// leave it registered.
AttributionController::~AttributionController() {
    if (Instance == this) Instance = nullptr;
}

namespace {
// An empty path means a licence without a web page; logo is an index into the logos array of
// InitializeLicences, so the two orders must agree.
struct LicenceEntry {
    const char* name;
    const char* compactName;
    const char* path;
    int logo;  // 0 public domain, 1 CC BY, 2 CC BY-SA
};
// _licences is filled in this order and StringToLicence uses the same index for both, so the first
// entry is also its fallback and must stay the public domain.
constexpr LicenceEntry licenceTable[] = {
    {"Public Domain", "PublicDomain", "", 0},
    {"CC BY 1.0", "CCBYOne", "/licenses/by/1.0/", 1},
    {"CC BY 2.0", "CCBYTwo", "/licenses/by/2.0/", 1},
    {"CC BY 2.5", "CCBYTwoDotFive", "/licenses/by/2.5/", 1},
    {"CC BY 3.0", "CCBYThree", "/licenses/by/3.0/", 1},
    {"CC BY-SA 2.0", "CCBYSATwo", "/licenses/by-sa/2.0/", 2},
    {"CC BY-SA 2.5", "CCBYSATwoDotFive", "/licenses/by-sa/2.5/", 2},
    {"CC BY-SA 3.0", "CCBYSAThree", "/licenses/by-sa/3.0/", 2},
    {"CC BY-SA 4.0", "CCBYSAFour", "/licenses/by-sa/4.0/", 2},
};
}  // namespace

void AttributionController::InitializeLicences() {
    _licences.clear();
    const std::shared_ptr<engine::Sprite>* logos[] = {&licencePublicDomainImg, &licenceCCBYImg, &licenceCCBYSAImg};
    std::string base = licenceHost.find("://") == std::string::npos ? "https://" + licenceHost : licenceHost;
    while (!base.empty() && base.back() == '/') base.pop_back();
    for (const LicenceEntry& entry : licenceTable) {
        std::string url = *entry.path ? base + entry.path : std::string();
        _licences.push_back(std::make_unique<Licence>(entry.name, std::move(url), *logos[entry.logo]));
    }
}

const Licence* AttributionController::StringToLicence(std::string_view name) const {
    if (_licences.empty()) return nullptr;
    for (std::size_t i = 0; i < std::size(licenceTable); ++i)
        if (name == licenceTable[i].name || name == licenceTable[i].compactName) return _licences[i].get();
    return _licences.front().get();
}

// Matches the shown name exactly; unlike StringToLicence it knows no compact names and has no
// fallback, so an unknown text gives null.
const Licence* AttributionController::FindByName(std::string_view shownName) const {
    for (const auto& licence : _licences)
        if (licence->name == shownName) return licence.get();
    return nullptr;
}

void AttributionController::InitializeAttributionObjects() {
    // Without CreateCreditRow the flag stays false, so a later call can still build the rows once
    // the scene has set it.
    if (_rowsBuilt || !CreateCreditRow) return;
    _rowsBuilt = true;
    auto* grid = m8_Scroll_Content ? m8_Scroll_Content->GetComponent<engine::ui::GridLayout>() : nullptr;
    float cellHeight = grid ? grid->CellSize().y : 0;
    float spacing = grid ? grid->Spacing().y : 0;
    std::size_t rows = regionAttributesWithAttributions.size();
    if (!contentLicences.empty() && CreateStatementRow) {
        CreateStatementRow(contentLicences);
        ++rows;
    }
    for (RegionAttribute* attribute : regionAttributesWithAttributions)
        if (engine::ui::Text* title = CreateCreditRow(*attribute)) photographerTitles.push_back(title);
    if (!m8_Scroll_Content) return;
    // Ten credits and a statement with cells 100 high and a spacing of 10 give 11 × 110 = 1210,
    // and the content then moves down by half of that, to y = -605.
    float height = ListHeight(rows, cellHeight, spacing);
    engine::Transform& content = m8_Scroll_Content->Transform();
    content.SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
    content.SetLocalPosition({0, -height / 2, 0});
}

void AttributionController::KeepRowPositions() {
    auto* grid = m8_Scroll_Content ? m8_Scroll_Content->GetComponent<engine::ui::GridLayout>() : nullptr;
    if (!grid || !grid->Enabled()) return;
    // The grid must place the rows once before it is switched off, or they would keep the places
    // they had before any layout.
    grid->SetLayout();
    grid->SetEnabled(false);
}

void AttributionController::ClickLicence() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    engine::Object* selected = events ? events->CurrentSelectedObject() : nullptr;
    if (!selected || !selected->Parent() || !Instance) return;
    std::vector<engine::ui::Text*> texts = selected->Parent()->GetComponentsInChildren<engine::ui::Text>(true);
    if (texts.empty()) return;
    const Licence* licence = Instance->FindByName(texts.back()->GetText());
    if (!licence || licence->url.empty()) return;
    platform::OpenUrl(licence->url);
}
