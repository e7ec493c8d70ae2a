// Standard or custom play. The game controller owns the only two modes and everything compares
// them by address; the Id is part of the stored high-score keys, so it never changes.
#pragma once

#include <string>

class GameMode {
public:
    static constexpr const char* StandardId = "Standard";
    static constexpr const char* CustomId = "Custom";

    explicit GameMode(std::string id) : _id(std::move(id)) {}
    GameMode(const GameMode&) = delete;
    GameMode& operator=(const GameMode&) = delete;

    const std::string& Id() const { return _id; }

private:
    std::string _id;
};
