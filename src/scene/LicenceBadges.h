// The logos of the credits list: a dark rounded badge with a light rim that reads the licence's
// short name ("PD", "CC BY", "CC BY-SA") in plain stroked capitals. They are drawn here, so no
// edition needs to ship them; all badges share one size so the rows line up.
#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

class LicenceBadges {
public:
    static std::shared_ptr<engine::Sprite> PublicDomain();
    static std::shared_ptr<engine::Sprite> Attribution();
    static std::shared_ptr<engine::Sprite> ShareAlike();

    // A badge of any text made of the letters the three badges use (A B C D P S Y, '-', space);
    // other characters are left out.
    static std::shared_ptr<engine::Sprite> Badge(std::string_view text, std::string_view name);

    static constexpr int Width = 330;
    static constexpr int Height = 96;
};
