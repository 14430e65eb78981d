#pragma once
// What the view manager asks of every mediator.
#include <any>
#include <functional>
#include <string>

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
    // payload holds the view key's payload type (or is empty).
    virtual void Show(ViewCallback onComplete, bool forced, const std::any& payload) = 0;
    virtual void Hide(ViewCallback onComplete, bool forced) = 0;
    virtual void Back() = 0;
    virtual void Focused() = 0;
    virtual void UnFocused() = 0;
};

} // namespace gui
