#pragma once
// A read-only card of another player's profile, opened with that player's profile.
#include <memory>

#include "app/storage/user_models.hpp"
#include "app/views/view_key.hpp"

namespace gui {

class IUIOtherPlayerProfilePopupMediator : public app::views::ViewKey<std::shared_ptr<const app::UserProfileModel>>
{
  public:
    static constexpr std::string_view ViewName = "UIOtherPlayerProfilePopupView";
    virtual ~IUIOtherPlayerProfilePopupMediator() = default;
};

} // namespace gui
