/*
 * Builds the core components in the current scene and loads an edition folder into them. The
 * constructor attaches the components, with the topics on a child object; Load then reads the
 * folder into the edition member, passes its settings on and starts the region load. Errors of
 * both stages end up in one list.
 */
#include "core/CoreServices.h"

#include "core/AttributionController.h"
#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "core/RegionsGenerator.h"
#include "core/TopicController.h"
#include "engine/Object.h"
#include "platform/DeviceInfo.h"

CoreServices::CoreServices() {
    object = engine::Object::Create("GameController");
    gameController = object->AddComponent<GameController>();
    gameTranslations = object->AddComponent<GameTranslations>();
    attributionController = object->AddComponent<AttributionController>();
    regionsGenerator = object->AddComponent<RegionsGenerator>();
    engine::Object* topics = engine::Object::Create("TopicController", object);
    topicController = topics->AddComponent<TopicController>();
    topicController->AddStandardTopics();
}

ContentErrors CoreServices::Load(const std::filesystem::path& folder) {
    ContentErrors errors;
    edition = Edition::Read(folder, errors);
    platform::DeviceInfo& device = platform::DeviceInfo::Current();
    // An empty name or identifier, as after an unreadable manifest, leaves the device's own value
    // in place.
    if (!edition.productName.empty()) device.productName = edition.productName;
    if (!edition.identifier.empty()) device.identifier = edition.identifier;
    // The present host is passed as the fallback, so an edition without this setting keeps it.
    attributionController->licenceHost = edition.Setting("licenceHost", attributionController->licenceHost);
    attributionController->contentLicences = edition.Setting("contentLicences");
    gameController->privacyPolicyPage = edition.Setting("privacyPolicyPage");
    // The generator needs the edition before InitializeRegionData loads from it.
    regionsGenerator->UseEdition(edition);
    ContentErrors loadErrors = regionsGenerator->InitializeRegionData();
    errors.Append(loadErrors.All());
    if (!edition.languages.empty()) {
        std::vector<std::string> loaded;
        for (const auto& language : regionsGenerator->OwnedLanguages()) loaded.push_back(language->Name());
        // The comparison includes the order: "English, German" in the manifest against columns
        // "German, English" is an error.
        if (loaded != edition.languages) errors.Add("edition.json", -1, -1, "\"languages\" differs from the language columns of the region-names file");
    }
    return errors;
}
