/*
 * Lays out the popup for another player and fills it from an avatar model. BuildTemplate makes the
 * frame and the text parts from specs, then adds the avatar chip to its node by hand. Initialize
 * connects the close button, and Setup writes the player's data into the parts found through
 * Parts().
 */
#include "gui/meta/other_player_profile_popup/ui_other_player_profile_popup_view.hpp"

#include "gui/framework/widgets/avatar_chip.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "gui/meta/profile/ui_player_profile_popup_view.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = OtherPlayerProfileWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

constexpr Vec2 PanelSize{1100, 560};
constexpr float AvatarSize = 240;

} // namespace

std::unique_ptr<Node> UIOtherPlayerProfilePopupView::BuildTemplate(UIAnimationProvider& animations,
                                                                   const PictureSource& pictureOf)
{
    const float top = widgets::PopupHeader + 40;
    // The columns keep an 80 unit margin on both sides: the avatar spans 80 to 400, and the texts
    // start at 440 and are 1100 - 520 = 580 wide, ending at 1020.
    std::vector<W> parts = {
        W{.name = "Avatar", .id = Id::Avatar, .place = TopLeft(80, top, 320, AvatarSize + 16)},
        W{.name = "Name",
          .id = Id::Name,
          .place = TopLeft(440, top + 40, PanelSize.x - 520, 72),
          .setup = widgets::Label("", look::TitleSize, true, platform::ui::Alignment::MiddleLeft)},
        W{.name = "City",
          .id = Id::City,
          .place = TopLeft(440, top + 136, PanelSize.x - 520, 56),
          .setup = widgets::Label("", look::BodySize, false, platform::ui::Alignment::MiddleLeft,
                                  look::Text.WithAlpha(0.8f))},
    };
    const auto spec =
        widgets::PopupFrame<Id>("UIOtherPlayerProfilePopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                PanelSize, ProfileString("profile_other_title"), std::move(parts));
    auto root = std::make_unique<Node>();
    const auto& ids = Build(*root, spec);
    Node& avatar = ids.Node(Id::Avatar);
    // The avatar part has no setup of its own, so its view is added once Build has made the node;
    // Setup later looks the chip up on this same node.
    auto& chip = avatar.AddComponent<UIAvatarView>();
    widgets::AddAvatarChip(avatar, chip, {0, 0}, AvatarSize, pictureOf, false);
    // Name and city are the player's own words, so markup in them has to show as plain characters
    // and not restyle the label.
    ids.Get<platform::ui::Text>(Id::Name).SetRichText(false);
    ids.Get<platform::ui::Text>(Id::City).SetRichText(false);
    auto& view = root->AddComponent<UIOtherPlayerProfilePopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIOtherPlayerProfilePopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    // Subscribes once only; a further Initialize finds the list filled and leaves it alone.
    if (handlers_.Empty()) {
        handlers_.Add(widgets::CloseLikeBack(*this, Parts().Node(Id::Close)));
    }
}

// The model must not be null, as its name and city are read without a check.
void UIOtherPlayerProfilePopupView::Setup(std::shared_ptr<const UIPlayerAvatarModel> model)
{
    const auto& parts = Parts();
    parts.Get<UIAvatarView>(Id::Avatar).Setup(model);
    parts.Get<platform::ui::Text>(Id::Name).SetText(model->GetPlayerName());
    parts.Get<platform::ui::Text>(Id::City).SetText(model->City());
}

} // namespace gui
