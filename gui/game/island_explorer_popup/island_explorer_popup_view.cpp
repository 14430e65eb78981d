/*
 * Builds a centred panel with a title, a hint, an island picture, a player's chip and two ways to
 * leave, then fills it at run time. BuildTemplate creates the nodes and tags them with ids,
 * Initialize finds them by these ids to set the texts and connect the buttons, and
 * DisplayInformation hands the player's model to the chip. The close and continue buttons both act
 * like the back key.
 */
#include "gui/game/island_explorer_popup/island_explorer_popup_view.hpp"

#include "gui/framework/widgets/avatar_chip.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = IslandExplorerPopupWidget;
using W = Widget<Id>;

namespace {

constexpr Vec2 PanelSize{960, 620};
constexpr float Inset = 80;
constexpr float ChipDiameter = 180;
constexpr Vec2 AvatarSize{300, ChipDiameter + 64};
// The island, 180 wide, spans -240 to -60 and the avatar's box, 300 wide, spans 0 to 300, so the
// two do not overlap.
constexpr float Apart = 150; // the island's and the chip's centres from the panel's middle
constexpr const char* IslandPicture = "sprites/hud/island.svg";

} // namespace

std::unique_ptr<Node> UIIslandExplorerPopupView::BuildTemplate(UIAnimationProvider& animations, PictureSource pictureOf)
{
    auto root = std::make_unique<Node>();
    const float top = widgets::PopupHeader;
    // The source may be empty, so it is tested before the call. NoSprite then hides the island's
    // node and moves the avatar from 150 to the middle.
    const platform::ui::SpriteId island = pictureOf ? pictureOf(IslandPicture) : platform::ui::NoSprite;
    const auto spec =
        widgets::PopupFrame<Id>(
            "UIIslandExplorerPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
            {W{.name = "Hint", .id = Id::Hint, .place = Place::Top(48, top, Inset), .setup = widgets::Label({})},
             W{.name = "Island",
               .id = Id::Island,
               .place = {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {-Apart, -(top + 72)}, {ChipDiameter, ChipDiameter}},
               .setup =
                   [island](Node& node) {
                       node.AddComponent<platform::ui::Image>(island, look::Text).raycastTarget = false;
                   },
               // Without the picture the chip stands alone: an empty one would be a white square.
               .active = island != platform::ui::NoSprite},
             W{.name = "Avatar",
               .id = Id::Avatar,
               .place = {{0.5f, 1},
                         {0.5f, 1},
                         {0.5f, 1},
                         {island != platform::ui::NoSprite ? Apart : 0, -(top + 72)},
                         AvatarSize},
               .setup =
                   [pictureOf](Node& node) {
                       auto& chip = node.AddComponent<UIAvatarView>();
                       // The offset is 244 / 2 - 180 / 2 = 32 up from the box's centre: the circle
                       // touches the top edge and 64 units stay free beneath it.
                       widgets::AddAvatarChip(node, chip, {0, AvatarSize.y * 0.5f - ChipDiameter * 0.5f}, ChipDiameter,
                                              pictureOf, false, 48, AvatarSize.x);
                       // AddAvatarChip has to run first, as it sets up the name text whose font is
                       // replaced here.
                       chip.playerNameText.Get()->GetComponent<platform::ui::Text>()->SetFont({look::TitleSize, true});
                   }},
             W{.name = "Continue",
               .id = Id::Continue,
               .place = {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, widgets::PopupInset}, {360, 96}},
               .setup = widgets::StateButton(look::Accent, look::OnAccent)}});
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIIslandExplorerPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    view.Look().animationButtons.push_back(ids.Node(Id::Continue).Ref());
    return root;
}

void UIIslandExplorerPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(GameText("explorer_title"));
    parts.Get<platform::ui::Text>(Id::Hint).SetText(GameText("explorer_hint"));
    auto& next = parts.Get<UIButtonWithStates>(Id::Continue);
    next.SetLabel(GameText("explorer_continue"));
    // Clearing first keeps a second Initialize from leaving two handlers on a button, which would
    // go back twice for one press.
    clicks_.Clear();
    clicks_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    clicks_.Add(next.OnClick().Subscribe([this] { OnBackButtonPressed(); }));
}

void UIIslandExplorerPopupView::DisplayInformation(std::shared_ptr<const UIGamePlayerAvatarModel> model)
{
    AvatarView().Setup(std::move(model));
}

} // namespace gui
