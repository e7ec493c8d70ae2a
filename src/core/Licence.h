// A licence under which a credited picture is used: the name shown in the credits, its logo and
// the web page of its text (empty for the public domain).
#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

class Licence {
public:
    Licence(std::string name, std::string url, std::shared_ptr<engine::Sprite> logo)
        : name(std::move(name)), url(std::move(url)), logo(std::move(logo)) {}

    std::string name;
    std::string url;
    std::shared_ptr<engine::Sprite> logo;
};
