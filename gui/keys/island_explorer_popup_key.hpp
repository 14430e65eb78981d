#pragma once
// The popup for the local player who explored an island, opened with that player's id.
#include "app/views/view_key.hpp"
#include "contract/value/guid.hpp"

namespace gui {

class IUIIslandExplorerPopupMediator : public app::views::ViewKey<contract::Guid>
{
  public:
    static constexpr std::string_view ViewName = "UIIslandExplorerPopupView";
    virtual ~IUIIslandExplorerPopupMediator() = default;
};

} // namespace gui
