/*
 * Builds the raid popup's node tree and runs its row of pooled chips. BuildTemplate lays out the
 * frame, hint, row and button; Initialize fills in the texts, subscribes the clicks and gives the
 * pool its chip template, so it has to run before DisplayPlayers. A tap reaches the chip's
 * OnChangePlayer; the callback set in DisplayPlayers clears the highlights and raises ChangePlayer
 * with the player's id. The button's state comes from outside, through UpdateSelectButton.
 */
#include "gui/game/raid_target_popup/raid_target_popup_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/game_text.hpp"
#include "gui/game/turn_popup_chips.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = RaidTargetPopupWidget;
using W = Widget<Id>;

namespace {

constexpr Vec2 PanelSize{1280, 640};
constexpr float Inset = 80;
constexpr float CardsHeight = 48;
const NamedChipShape ChipShape{.diameter = 120, .width = 220, .nameHeight = 40, .withHighlight = true, .below = 56};

std::unique_ptr<Node> ChipTemplate(const PictureSource& pictureOf)
{
    widgets::AvatarChipParts parts;
    auto root = BuildNamedChipTemplate<PlayerRaidSelectionAvatar>(ChipShape, pictureOf, &parts);
    auto& chip = *root->GetComponent<PlayerRaidSelectionAvatar>();
    chip.selection = parts.highlight->Ref();
    Node& cards = root->CreateChild("Cards");
    // Anchors and pivot are both at the bottom centre, so the 220 by 48 strip stands on the chip's
    // lower edge and grows upwards.
    cards.SetAnchors({0.5f, 0}, {0.5f, 0});
    cards.EditTransform().pivot = {0.5f, 0};
    cards.SetSize({ChipShape.width, CardsHeight});
    cards.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::BodySize, true}, look::Accent);
    chip.cards = cards.Ref();
    // The whole chip takes the tap.
    root->AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 0}).raycastTarget = true;
    root->AddComponent<platform::ui::Button>();
    return root;
}

} // namespace

std::unique_ptr<Node> UIPlayerRaidSelectionView::BuildTemplate(UIAnimationProvider& animations, PictureSource pictureOf)
{
    auto root = std::make_unique<Node>();
    const float top = widgets::PopupHeader;
    // Heights add up from the header: the hint starts at top and is 48 high, so the row at top +
    // 80 leaves a gap of 32 under it.
    const auto spec = widgets::PopupFrame<Id>(
        "UIPlayerRaidSelectionView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {W{.name = "Hint",
           .id = Id::Hint,
           .place = Place::Top(48, top, Inset),
           .setup = widgets::Label({}, look::BodySize)},
         W{.name = "Players",
           .id = Id::Players,
           .place = Place::Top(ChipShape.Size().y, top + 80, Inset),
           .setup = widgets::Row(32)},
         W{.name = "Select",
           .id = Id::Select,
           .place = {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, widgets::PopupInset}, {360, 96}},
           .setup = widgets::StateButton(look::Refuse, look::Text)}});
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIPlayerRaidSelectionView>(animations);
    // Kept for Initialize, which builds the chip template from it; the copy constructor carries it
    // over to clones for the same reason.
    view.pictureOf_ = std::move(pictureOf);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    view.Look().animationButtons.push_back(ids.Node(Id::Select).Ref());
    return root;
}

void UIPlayerRaidSelectionView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(GameText("raid_target_title"));
    parts.Get<platform::ui::Text>(Id::Hint).SetText(GameText("raid_target_hint"));
    auto& select = parts.Get<UIButtonWithStates>(Id::Select);
    select.SetLabel(GameText("raid_target_select"));
    // Drops earlier subscriptions, so running Initialize again does not make one click act twice.
    clicks_.Clear();
    clicks_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    clicks_.Add(select.OnClick().Subscribe([this] { OnSelectPlayer(); }));
    chipTemplate_ = ChipTemplate(pictureOf_);
    // Must run once per chip: a second subscription on the same button would report one tap twice.
    // The chip is captured by reference and has to outlive its subscription in clicks_.
    playerAvatarsPool_.Initialize(*chipTemplate_, parts.Node(Id::Players), [this](PlayerRaidSelectionAvatar& chip) {
        clicks_.Add(
            chip.Owner().GetComponent<platform::ui::Button>()->OnClick().Subscribe([&chip] { chip.OnChangePlayer(); }));
    });
}

void UIPlayerRaidSelectionView::DisplayPlayers(const std::vector<PlayerRaidSelectionModel>& models)
{
    for (auto* chip : createdAvatars_) {
        playerAvatarsPool_.Release(*chip);
    }
    // Cleared only after the release loop, because this list is the view's record of which chips
    // are in use.
    createdAvatars_.clear();
    for (const auto& model : models) {
        auto& chip = playerAvatarsPool_.Get();
        chip.UnSelect();
        // The player is dereferenced here, so a model must carry one.
        chip.Setup(model.Model, *model.Player, [this](const contract::Guid& id) { OnChangePlayer(id); });
        createdAvatars_.push_back(&chip);
    }
}

void UIPlayerRaidSelectionView::UpdateSelectButton(bool isActive)
{
    Parts().Get<UIButtonWithStates>(Id::Select).SetInteractable(isActive);
}

// Clears the tapped chip along with the others, and does so before raising the event, so that
// subscribers run after the old highlight is gone.
void UIPlayerRaidSelectionView::OnChangePlayer(const contract::Guid& playerId)
{
    for (auto* chip : createdAvatars_) {
        chip->UnSelect();
    }
    changePlayer_.Raise(playerId);
}

} // namespace gui
