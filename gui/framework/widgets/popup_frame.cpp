/*
 * Connects a popup's close button to the view's back handling.
 */
#include "gui/framework/widgets/popup_frame.hpp"

#include "platform/ui/selectable.hpp"

namespace gui::widgets {

// The node must carry a Button. The handler holds the view by reference, so the subscription must
// end before the view does.
platform::events::Subscription CloseLikeBack(UIFullScreenPopupView& view, platform::ui::Node& close)
{
    return close.GetComponent<platform::ui::Button>()->OnClick().Subscribe([&view] { view.OnBackButtonPressed(); });
}

} // namespace gui::widgets
