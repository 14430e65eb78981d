/*
 * Builds the force-update popup's node tree and fills in its texts. BuildTemplate puts one message
 * label, still empty, into the shared popup frame; Initialize later sets the localized title and
 * message and wires the close button, finding the widgets through Parts().
 */
#include "gui/framework/force_update_popup/ui_force_update_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using W = Widget<ForceUpdatePopupWidget>;

std::unique_ptr<platform::ui::Node> UIForceUpdatePopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<platform::ui::Node>();
    using Id = ForceUpdatePopupWidget;
    // The message fills the panel below the header: with 64 kept free on each side, the 1040 wide
    // panel leaves it 912.
    const auto spec = widgets::PopupFrame<Id>(
        "UIForceUpdatePopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, {1040, 440}, {},
        {W{.name = "Message",
           .id = Id::Message,
           .place = Place::Stretch(64, widgets::PopupHeader, 64, widgets::PopupInset),
           .setup = widgets::Label({}, look::BodySize)}});
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIForceUpdatePopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIForceUpdatePopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(ForceUpdatePopupWidget::Title)
        .SetText(app::LocalizationProvider::GetMainMenuString("force_update_title"));
    parts.Get<platform::ui::Text>(ForceUpdatePopupWidget::Message)
        .SetText(app::LocalizationProvider::GetMainMenuString("force_update_message"));
    // Dropping the old subscription first keeps a repeated Initialize from leaving two handlers on
    // the close button.
    clicks_.Clear();
    clicks_.Add(widgets::CloseLikeBack(*this, parts.Node(ForceUpdatePopupWidget::Close)));
}

} // namespace gui
