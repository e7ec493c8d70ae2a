// The credit of one picture: who made it and under which licence the edition uses it.
#pragma once

#include <string>

class Licence;

class Attribution {
public:
    Attribution(std::string author, std::string title, const Licence* licence)
        : title(std::move(title)), author(std::move(author)), licence(licence) {}

    std::string title;   // empty in every credit the loader builds
    std::string author;
    const Licence* licence = nullptr;
};
