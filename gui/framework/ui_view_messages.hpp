#pragma once
// The bus records of a view's transitions, each naming its view. No component publishes or receives them.
#include "app/bus/base_command.hpp"
#include "gui/framework/ui_view.hpp"

namespace gui {

struct ViewShowStartedMsg : app::BaseCommand
{
    explicit ViewShowStartedMsg(IUIView& view) : View(&view) {}
    IUIView* View;
};

struct ViewShowCompletedMsg : app::BaseCommand
{
    explicit ViewShowCompletedMsg(IUIView& view) : View(&view) {}
    IUIView* View;
};

struct ViewHideStartedMsg : app::BaseCommand
{
    explicit ViewHideStartedMsg(IUIView& view) : View(&view) {}
    IUIView* View;
};

struct ViewHideCompleted : app::BaseCommand
{
    explicit ViewHideCompleted(IUIView& view) : View(&view) {}
    IUIView* View;
};

} // namespace gui
