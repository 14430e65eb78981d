#pragma once
// What the view manager asks of every mediator.
#include <functional>
#include <string>

#include "app/views/view_payload.hpp"
#include "gui/framework/ui_view_types.hpp"

namespace gui {

using ViewCallback = std::function<void()>;

class IUIMediator
{
  public:
    virtual ~IUIMediator() = default;

    virtual UIViewGroup Group() const = 0;
    virtual bool IsShown() const = 0;
    virtual bool IsStacked() const = 0;
    virtual bool BackTriggerAllowed() const = 0;
    virtual std::string Title() const = 0;
    // Whether the payload is the key's; a refusal is logged. Show refuses such a payload too: the view is not set
    // up nor shown, and onComplete runs.
    virtual bool AcceptsPayload(const app::views::ViewPayload& payload) const = 0;
    virtual void Show(ViewCallback onComplete, bool forced, const app::views::ViewPayload& payload) = 0;
    virtual void Hide(ViewCallback onComplete, bool forced) = 0;
    virtual void Back() = 0;
    virtual void Focused() = 0;
    virtual void UnFocused() = 0;
};

} // namespace gui
