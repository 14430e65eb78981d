/*
 * Builds and fills one entry of the player picker. BuildTemplate makes a hidden entry whose clones
 * have their node references remapped; Wire then stores the tap callback, and Setup fills in the
 * player and shows the entry. A tap only reports the entry to the callback: the ring changes when
 * the owner calls SetSelected.
 */
#include "gui/game/select_player_popup/ui_select_player_avatar_view.hpp"

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/avatar_chip.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;

namespace {

// Returns the same node as both root and text, so switching the root off hides the figure too. The
// callers' offsets, -96 and -132, are 36 apart, which equals the line height, so the lines touch
// without overlapping.
Node& Number(Node& parent, const char* name, float y, platform::ui::NodeRef& root, platform::ui::NodeRef& text)
{
    Node& node = parent.CreateChild(name);
    node.EditTransform().anchoredPosition = {0, y};
    node.EditTransform().sizeDelta = {UISelectPlayerAvatarView::Size.x - 24, 36};
    node.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::CaptionSize, false}).SetWrap(false);
    root = node.Ref();
    text = node.Ref();
    return node;
}

} // namespace

std::unique_ptr<Node> UISelectPlayerAvatarView::BuildTemplate(const PictureSource& pictures)
{
    auto root = std::make_unique<Node>("Player");
    root->SetSize(Size);
    root->AddComponent<platform::ui::Image>(look::Control.WithAlpha(0.6f), look::PanelRadius);
    root->AddComponent<platform::ui::Button>().transition = platform::ui::Selectable::Transition::None;
    Node& frame = root->CreateChild("Selection");
    // Reaches 6 past the entry on each side, 252 by 332 for a 240 by 320 entry. The inner panel is
    // inset by the same 6, so just a ring of that width shows.
    frame.Stretch(-6, -6, -6, -6);
    frame.AddComponent<platform::ui::Image>(look::Accent, look::PanelRadius + 4).raycastTarget = false;
    // A ring, not a filled chip: the name and figures stay light on the chip's own panel.
    Node& inner = frame.CreateChild("Inside");
    inner.Stretch(6, 6, 6, 6);
    inner.AddComponent<platform::ui::Image>(look::Control, look::PanelRadius).raycastTarget = false;
    // Keeps the frame behind the chip and the figures, which its filled inner panel would
    // otherwise cover.
    frame.SetAsFirstSibling();
    frame.SetActive(false);
    auto& view = root->AddComponent<UISelectPlayerAvatarView>();
    widgets::AddAvatarChip(*root, view, {0, 56}, 136, pictures, false, 40, Size.x - 24);
    Number(*root, "VictoryPoints", -96, view.victoryPointsRoot, view.victoryPointsText);
    Number(*root, "MilitaryPower", -132, view.militaryPowerRoot, view.militaryPowerText);
    view.selection = frame.Ref();
    // Stays hidden until Setup gives the entry a player.
    root->SetActive(false);
    return root;
}

void UISelectPlayerAvatarView::Setup(std::shared_ptr<const UIGamePlayerAvatarModel> avatar,
                                     session::UISelectPlayerParams parameters)
{
    using session::UISelectPlayerParams;
    // The avatar must not be null; the popup's view checks that before calling.
    playerId_ = avatar->PlayerId();
    const bool points = HasFlag(parameters, UISelectPlayerParams::VictoryPoints);
    const bool military = HasFlag(parameters, UISelectPlayerParams::MilitaryPower);
    victoryPointsRoot.Get()->SetActive(points);
    militaryPowerRoot.Get()->SetActive(military);
    victoryPointsText.Get()->GetComponent<platform::ui::Text>()->SetText(
        points ? GameText("select_player_points", avatar->VictoryPoints()) : std::string{});
    militaryPowerText.Get()->GetComponent<platform::ui::Text>()->SetText(
        military ? GameText("select_player_military", avatar->MilitaryPower()) : std::string{});
    // Comes after the figures are read, because the move leaves avatar empty.
    UIAvatarView::Setup(std::move(avatar));
    SetSelected(false);
    Owner().SetActive(true);
}

void UISelectPlayerAvatarView::SetSelected(bool isSelected)
{
    selection.Get()->SetActive(isSelected);
}

bool UISelectPlayerAvatarView::IsSelected() const
{
    return selection.Get()->ActiveSelf();
}

void UISelectPlayerAvatarView::Wire(std::function<void(UISelectPlayerAvatarView&)> onSelect)
{
    onSelect_ = std::move(onSelect);
    if (auto* button = Owner().GetComponent<platform::ui::Button>()) {
        // The subscription is stored in click_ and so lasts as long as the entry keeps it.
        click_ = button->OnClick().Subscribe([this] { OnSelect(); });
    }
}

void UISelectPlayerAvatarView::OnSelect()
{
    if (onSelect_) {
        onSelect_(*this);
    }
}

std::unique_ptr<platform::ui::Component> UISelectPlayerAvatarView::Clone() const
{
    // The copy constructor takes the node references but not the player id, the callback or the
    // subscription, so a clone has to be wired and set up itself.
    return std::make_unique<UISelectPlayerAvatarView>(*this);
}

void UISelectPlayerAvatarView::RemapReferences(const platform::ui::CloneMap& map)
{
    UIAvatarView::RemapReferences(map);
    // Copied references still point into the source's nodes. A reference missing from this list
    // would make a clone change the template's node, so a new one belongs both here and in the
    // copy constructor.
    for (auto* ref : {&victoryPointsRoot, &victoryPointsText, &militaryPowerRoot, &militaryPowerText, &selection}) {
        *ref = Remap(*ref, map);
    }
}

} // namespace gui
