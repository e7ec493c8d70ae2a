// What a scenario script may read and write of the player's stored settings. The program hands
// the driver its preference store through this, so the engine needs no store of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScenarioPreferences {
public:
    struct Entry {
        std::string key;
        std::string type;  // "int", "float" or "string"
        std::string value;
    };
    virtual ~ScenarioPreferences() = default;
    virtual std::vector<Entry> Entries() const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

}  // namespace engine
