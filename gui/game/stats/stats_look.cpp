/*
 * Gives each resource type a fixed RGB colour through one switch, with a grey for whatever has
 * none of its own.
 */
#include "gui/game/stats/stats_look.hpp"

namespace gui::stats {

platform::ui::Color ResourceColor(app::config::ResourceType type)
{
    using T = app::config::ResourceType;
    switch (type) {
    case T::Wool:
        return platform::ui::Color::FromRgb(0x9ccc65);
    case T::Wood:
        return platform::ui::Color::FromRgb(0x2e7d32);
    case T::Ore:
        return platform::ui::Color::FromRgb(0x78909c);
    case T::Wheat:
        return platform::ui::Color::FromRgb(0xf9a825);
    case T::Clay:
        return platform::ui::Color::FromRgb(0xc1440e);
    case T::Cloth:
        return platform::ui::Color::FromRgb(0x8e6cc0);
    case T::Paper:
        return platform::ui::Color::FromRgb(0xe8dcc0);
    case T::Coin:
        return platform::ui::Color::FromRgb(0xffd54f);
    // Random leaves the switch and takes the grey below, as would a value outside the enumerators
    // listed here.
    case T::Random:
        break;
    }
    return platform::ui::Color::FromRgb(0x9aa0ab);
}

} // namespace gui::stats
