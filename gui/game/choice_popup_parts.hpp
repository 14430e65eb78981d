#pragma once
// The parts every card popup wires alike: its title, its confirm button's label and tap, and its close button,
// which acts as the back button.
#include <functional>
#include <string>
#include <utility>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/game_text.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/text.hpp"

namespace gui {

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
