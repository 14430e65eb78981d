#pragma once
// The key under which the application's one message popup is shown; its payload is a single UIPopupModel.
namespace app::views {

class IUIPopupMediator
{
  public:
    virtual ~IUIPopupMediator() = default;
};

} // namespace app::views
