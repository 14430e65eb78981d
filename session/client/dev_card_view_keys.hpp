#pragma once
// The popups the card service opens, named by their mediator interfaces with the model each is opened with. The
// screens register them; the service reaches them only through the view service.
#include "app/views/view_key.hpp"
#include "session/client/dev_card_ui_models.hpp"

namespace session {

// My hand of development cards, opened empty from the HUD and as the pickers' way back.
class IUIDevCardsPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    virtual ~IUIDevCardsPopupMediator() = default;
};

// The culture tracks, opened empty; the Crane card opens them at its lowered price.
class IUICulturePopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    virtual ~IUICulturePopupMediator() = default;
};

class IUISelectPlayerPopupMediator : public app::views::ViewKey<UISelectPlayerModel>
{
  public:
    virtual ~IUISelectPlayerPopupMediator() = default;
};

class IUISelectDevCardPopupMediator : public app::views::ViewKey<UISelectDevCardModel>
{
  public:
    virtual ~IUISelectDevCardPopupMediator() = default;
};

class IUISelectResourcePopupMediator : public app::views::ViewKey<UISelectResourceModel>
{
  public:
    virtual ~IUISelectResourcePopupMediator() = default;
};

class IUISelectResourceAndCommodityPopupMediator : public app::views::ViewKey<UISelectResourceAndCommodityModel>
{
  public:
    virtual ~IUISelectResourceAndCommodityPopupMediator() = default;
};

class IUISelectResourcesPopupMediator : public app::views::ViewKey<UISelectResourcesModel>
{
  public:
    virtual ~IUISelectResourcesPopupMediator() = default;
};

class IUIDevCardAlchemistPopupMediator : public app::views::ViewKey<UIDevCardAlchemistModel>
{
  public:
    virtual ~IUIDevCardAlchemistPopupMediator() = default;
};

class IUIDevCardInventorPopupMediator : public app::views::ViewKey<UIDevCardInventorModel>
{
  public:
    virtual ~IUIDevCardInventorPopupMediator() = default;
};

} // namespace session
