/*
 * Builds and runs one slot that shows either an empty background with a question mark or a chosen
 * tile's picture and number. BuildTemplate lays out the nodes and keeps references to them,
 * Initialize connects the button and empties the slot, and SetHex fills it. Reset and SetHex
 * switch both sides together, so one shows while the other hides.
 */
#include "gui/game/inventor_popup/ui_dev_card_inventor_hex_view.hpp"

#include "gui/framework/look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;

std::unique_ptr<Node> UIDevCardInventorHexView::BuildTemplate()
{
    auto root = std::make_unique<Node>("Tile");
    root->SetSize(Size);
    // Fully transparent, but it gives the button a graphic to take the taps, since the images
    // above it have raycastTarget off.
    root->AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 0});
    root->AddComponent<platform::ui::Button>().transition = platform::ui::Selectable::Transition::None;
    Node& empty = root->CreateChild("Background");
    empty.Stretch();
    empty.AddComponent<platform::ui::Image>(look::Control, look::PanelRadius).raycastTarget = false;
    Node& hint = empty.CreateChild("Question");
    hint.Stretch();
    hint.AddComponent<platform::ui::Text>("?", platform::ui::FontSpec{72, true}, look::FaintText);
    Node& picture = root->CreateChild("Picture");
    picture.Stretch(8, 8, 8, 8);
    picture.AddComponent<platform::ui::Image>(platform::ui::NoSprite, look::Text).raycastTarget = false;
    Node& badge = picture.CreateChild("Badge");
    badge.EditTransform().sizeDelta = {72, 72};
    // A radius of 36 is half the side of 72, which makes the badge a circle.
    badge.AddComponent<platform::ui::Image>(look::Text, 36).raycastTarget = false;
    Node& digits = badge.CreateChild("Number");
    digits.Stretch();
    digits.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::TitleSize, true}, look::OnAccent)
        .SetWrap(false);
    auto& view = root->AddComponent<UIDevCardInventorHexView>();
    view.background = empty.Ref();
    view.tile = picture.Ref();
    view.number = digits.Ref();
    return root;
}

void UIDevCardInventorHexView::Initialize(std::function<void(UIDevCardInventorHexView&)> onClick)
{
    onClick_ = std::move(onClick);
    if (auto* button = Owner().GetComponent<platform::ui::Button>()) {
        click_ = button->OnClick().Subscribe([this] { OnClick(); });
    }
    Reset();
}

void UIDevCardInventorHexView::Reset()
{
    HexModel.reset();
    tile.Get()->SetActive(false);
    background.Get()->SetActive(true);
}

void UIDevCardInventorHexView::SetHex(const BrimholtGameplay::Models::HexModel& hex, platform::ui::SpriteId picture)
{
    HexModel = hex;
    Node& node = *tile.Get();
    node.GetComponent<platform::ui::Image>()->SetSprite(picture);
    number.Get()->GetComponent<platform::ui::Text>()->SetText(std::to_string(hex.AssignedDiceNumber));
    node.SetActive(true);
    background.Get()->SetActive(false);
}

// Emptying comes first, so the callback already finds HexModel without a value. A tap on an empty
// slot runs the callback too.
void UIDevCardInventorHexView::OnClick()
{
    Reset();
    if (onClick_) {
        onClick_(*this);
    }
}

// The callback, the click subscription and the chosen tile are not carried over, so a copy needs
// its own Initialize.
std::unique_ptr<platform::ui::Component> UIDevCardInventorHexView::Clone() const
{
    auto copy = std::make_unique<UIDevCardInventorHexView>();
    copy->background = background;
    copy->tile = tile;
    copy->number = number;
    return copy;
}

// A fresh copy still refers to the source's nodes; the map leads the three references to their
// counterparts in the cloned tree.
void UIDevCardInventorHexView::RemapReferences(const platform::ui::CloneMap& map)
{
    for (auto* ref : {&background, &tile, &number}) {
        *ref = Remap(*ref, map);
    }
}

} // namespace gui
