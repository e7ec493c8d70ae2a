// The single lookup of the edition's translation table: a key gives one Translation record,
// built on first use and kept. It announces language changes to every translated text and gives
// each kind of region its words.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Translation.h"
#include "engine/Component.h"
#include "engine/Event.h"

class Language;
class RegionType;
class Topic;

class GameTranslations : public engine::Component {
public:
    static inline GameTranslations* Instance = nullptr;
    // The instance, or a detached one with an empty table when none exists.
    static GameTranslations& Get();
    static GameTranslations& Detached();
    ~GameTranslations() override;

    engine::Event<> OnChangeLanguage;

    // The same record on every call for a key. A key the table lacks is a content error: it is
    // logged once, remembered in MissingKeys and answered with a record of empty strings.
    const Translation& GetTranslation(const std::string& key);
    bool HasKey(const std::string& key) const;
    // The table string of the current language, without building a record.
    std::string GetGameString(const std::string& key) const;
    const std::vector<std::string>& MissingKeys() const { return _missingKeys; }
    // Every key asked for so far, found or not, sorted.
    std::vector<std::string> AskedKeys() const;

    void ChangeLanguage() { OnChangeLanguage.Invoke(); }

    // The kind-of-region word of custom-topic titles, in the current language.
    std::string GetLocalizedRegionalString();
    // The topic word of a kind of region, in the current language; empty for other topics.
    std::string GetLocalizedQuestionType(const Topic& topic, const RegionType& regionType);

    void AssignTranslationsToRegionTypes();

    // The language to start in: the stored one, else the system's, else the first column.
    static Language* StartLanguage(const std::vector<Language*>& languages, const std::optional<std::string>& storedLanguage,
                                   const std::string& systemLanguage);

protected:
    void Awake() override { Instance = this; }

private:
    void SetRegionTypeTranslations(RegionType& type, const std::string& ofTheRegionsKey, const std::string& selectRegionsKey,
                                   const std::string& allRegionsKey, const std::string& singularKey,
                                   const std::string& shortSingularKey, const std::string& pluralKey,
                                   const std::string& regionNameKey);

    std::unordered_map<std::string, std::unique_ptr<Translation>> _cache;
    std::vector<std::string> _missingKeys;
};
