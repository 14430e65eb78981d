#pragma once
// The parts every card popup lays out and wires alike: its title, its answer button (its place, label and tap), and
// its close button, which acts as the back button.
#include <functional>
#include <string>
#include <utility>

#include "gui/framework/look.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/game_text.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/text.hpp"

namespace gui {

// The answer button, at the panel's bottom right.
template <class Id> Widget<Id> ChoiceAnswerSpec(std::string name, Id id)
{
    return Widget<Id>{.name = std::move(name),
                      .id = id,
                      .place = {{1, 0}, {1, 0}, {1, 0}, {-80, 56}, {360, 96}},
                      .setup = widgets::StateButton(look::Accent, look::OnAccent)};
}

// Adds the popup's view to its built layout: it shows and hides with the panel, and the close and answer buttons
// get the press animation.
template <class TView, class Id, class... Args>
TView& AddChoicePopupView(platform::ui::Node& root, const WidgetIds<Id>& ids, Id answer, Args&&... args)
{
    auto& view = root.AddComponent<TView>(std::forward<Args>(args)...);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    view.Look().animationButtons.push_back(ids.Node(answer).Ref());
    return view;
}

template <class Id>
void WireChoicePopup(UIFullScreenPopupView& view, const WidgetIds<Id>& parts,
                     platform::events::SubscriptionList& clicks, const std::string& titleKey, Id confirm,
                     std::function<void()> onConfirm, const std::string& confirmKey = "confirm_button")
{
    parts.template Get<platform::ui::Text>(Id::Title).SetText(GameText(titleKey));
    auto& button = parts.template Get<UIButtonWithStates>(confirm);
    button.SetLabel(GameText(confirmKey));
    clicks.Clear();
    clicks.Add(button.OnClick().Subscribe(std::move(onConfirm)));
    clicks.Add(widgets::CloseLikeBack(view, parts.Node(Id::Close)));
}

} // namespace gui
