#pragma once
// The build popup, opened empty or with the type a tap on the board suggests.
#include "app/views/view_key.hpp"
#include "contract/enums/building_type.hpp"

#include <optional>

namespace gui {

class IUIBuildPopupMediator : public app::views::ViewKey<std::optional<contract::BuildingType>>
{
  public:
    static constexpr std::string_view ViewName = "UIBuildPopupView";
    virtual ~IUIBuildPopupMediator() = default;
};

} // namespace gui
