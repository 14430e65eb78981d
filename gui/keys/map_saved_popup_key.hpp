#pragma once
// The notice that a map was saved, opened with the saved map's details.
#include "app/views/view_key.hpp"
#include "contract/map/map_records.hpp"

namespace gui {

class IUIMapSavedPopupMediator : public app::views::ViewKey<contract::GameMapDetailsDto>
{
  public:
    static constexpr std::string_view ViewName = "UIMapSavedPopupView";
    virtual ~IUIMapSavedPopupMediator() = default;
};

} // namespace gui
