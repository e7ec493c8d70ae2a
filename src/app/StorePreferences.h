// Lets scenario scripts read and write the player's preference store.
#pragma once

#include "engine/scenario/ScenarioPreferences.h"
#include "platform/PreferenceStore.h"

// Adapts the platform's store to the interface the scenario driver knows. Writes go straight to
// the store without any state here.
class StorePreferences : public engine::ScenarioPreferences {
public:
    // Keeps only a reference, so the store must outlive this object.
    explicit StorePreferences(platform::PreferenceStore& store) : _store(store) {}

    // Builds a new list on each call; later writes show up only in the next one.
    std::vector<Entry> Entries() const override {
        std::vector<Entry> entries;
        for (const auto& e : _store.AllEntries()) entries.push_back({e.key, e.type, e.value});
        return entries;
    }
    void SetInt(std::string_view key, int value) override { _store.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _store.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _store.SetString(key, value); }

private:
    platform::PreferenceStore& _store;
};
