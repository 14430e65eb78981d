#pragma once
// The popups the card service opens, named by their mediator interfaces with the model each is opened with. The
// screens register them; the service reaches them only through the view service.
#include "app/views/view_key.hpp"
#include "gui/keys/dev_card_popup_payloads.hpp"

namespace session {

// My hand of development cards, opened empty from the HUD and as the pickers' way back.
class IUIDevCardsPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIDevCardsPopupView";
    virtual ~IUIDevCardsPopupMediator() = default;
};

// The culture tracks, opened empty; the Crane card opens them at its lowered price.
class IUICulturePopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UICulturePopupView";
    virtual ~IUICulturePopupMediator() = default;
};

class IUISelectPlayerPopupMediator : public app::views::ViewKey<UISelectPlayerModel>
{
  public:
    static constexpr std::string_view ViewName = "UISelectPlayerPopupView";
    virtual ~IUISelectPlayerPopupMediator() = default;
};

class IUISelectDevCardPopupMediator : public app::views::ViewKey<UISelectDevCardModel>
{
  public:
    static constexpr std::string_view ViewName = "UISelectDevCardPopupView";
    virtual ~IUISelectDevCardPopupMediator() = default;
};

class IUISelectResourcePopupMediator : public app::views::ViewKey<UISelectResourceModel>
{
  public:
    static constexpr std::string_view ViewName = "UISelectResourcePopupView";
    virtual ~IUISelectResourcePopupMediator() = default;
};

class IUISelectResourceAndCommodityPopupMediator : public app::views::ViewKey<UISelectResourceAndCommodityModel>
{
  public:
    static constexpr std::string_view ViewName = "UISelectResourceAndCommodityPopupView";
    virtual ~IUISelectResourceAndCommodityPopupMediator() = default;
};

class IUISelectResourcesPopupMediator : public app::views::ViewKey<UISelectResourcesModel>
{
  public:
    static constexpr std::string_view ViewName = "UISelectResourcesPopupView";
    virtual ~IUISelectResourcesPopupMediator() = default;
};

class IUIDevCardAlchemistPopupMediator : public app::views::ViewKey<UIDevCardAlchemistModel>
{
  public:
    static constexpr std::string_view ViewName = "UIDevCardAlchemistPopupView";
    virtual ~IUIDevCardAlchemistPopupMediator() = default;
};

class IUIDevCardInventorPopupMediator : public app::views::ViewKey<UIDevCardInventorModel>
{
  public:
    static constexpr std::string_view ViewName = "UIDevCardInventorPopupView";
    virtual ~IUIDevCardInventorPopupMediator() = default;
};

} // namespace session
