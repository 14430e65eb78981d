#pragma once
// The popup for the local player who explored an island, opened with that player's id.
#include "app/views/view_key.hpp"
#include "contract/value/guid.hpp"

namespace gui {

class IUIIslandExplorerPopupMediator : public app::views::ViewKey<contract::Guid>
{
  public:
    virtual ~IUIIslandExplorerPopupMediator() = default;
};

} // namespace gui
