#pragma once
// The discard after a seven, opened empty for my own hand.
#include "app/views/view_key.hpp"

namespace gui {

class IUICardDiscardsPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UICardDiscardsPopupView";
    virtual ~IUICardDiscardsPopupMediator() = default;
};

} // namespace gui
