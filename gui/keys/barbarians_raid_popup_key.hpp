#pragma once
// The result of a barbarian attack, opened by the HUD with the attack's record; an empty result changes nothing.
#include <variant>

#include "app/views/view_key.hpp"
#include "contract/game/stats_records.hpp"

namespace gui {

using BarbariansRaidResult = std::variant<std::monostate, contract::BarbariansLoseDto, contract::BarbariansWinDto>;

class IUIBarbariansRaidPopupMediator : public app::views::ViewKey<BarbariansRaidResult>
{
  public:
    static constexpr std::string_view ViewName = "UIBarbariansRaidPopupView";
    virtual ~IUIBarbariansRaidPopupMediator() = default;
};

} // namespace gui
