/*
 * Builds the trade slot templates in code and runs the slots cloned from them. A template's parts
 * are tied to its holder by node references; cloning copies these references and RemapReferences
 * then points them at the clone's own nodes. Subscriptions are not copied, so a clone needs its
 * own Wire call before it reacts to taps. Taps from the slot, and from a table slot's remove mark,
 * meet in the virtual OnClick, where the table slot lets them through only while isActive_ is set.
 * AddCard and RemoveCard keep that flag, the remove mark and the background in step.
 */
#include "gui/framework/widgets/ui_trading_card_holder.hpp"

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/info_counter_view.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;

namespace {

platform::ui::Image* ImageOf(const platform::ui::NodeRef& ref)
{
    Node* node = ref.Get();
    return node != nullptr ? node->GetComponent<platform::ui::Image>() : nullptr;
}

// An indicator shows only while the player has what it stands for: faint marks on every card would only clutter
// the hand.
void SetIndicator(const platform::ui::NodeRef& indicator, bool on)
{
    // The glyph's parent is the badge, so switching the parent hides the disc and its picture
    // together. The glyph's own active flag is left alone.
    if (Node* glyph = indicator.Get(); glyph != nullptr && glyph->Parent() != nullptr) {
        glyph->Parent()->SetActive(on);
    }
}

} // namespace

// The lambda calls the virtual OnClick, so a table slot's own check applies to this subscription
// too. click_ holds the subscription for the slot. Without a button reference or a Button on its
// node, the slot simply stays unwired.
void UITradingCardHolder::Wire()
{
    Node* target = button.Get();
    auto* control = target != nullptr ? target->GetComponent<platform::ui::Button>() : nullptr;
    if (control != nullptr) {
        click_ = control->OnClick().Subscribe([this] { OnClick(); });
    }
}

void UITradingCardHolder::SetPassive()
{
    Node& root = Owner();
    if (auto* hit = root.GetComponent<platform::ui::Image>()) {
        // In a built template the root's Image is the hit area of the whole slot, so clearing this
        // flag lets taps through to what lies below. The button is disabled as well.
        hit->raycastTarget = false;
    }
    if (auto* control = root.GetComponent<platform::ui::Button>()) {
        control->SetInteractable(false);
    }
}

// Sets the card's own look first, then the opacity of the whole group. A slot without a
// CanvasGroup still gets the first part.
void UITradingCardHolder::ShowActive(bool isActive)
{
    SetCardActive(isActive);
    if (Node* node = disabledGroup.Get()) {
        if (auto* group = node->GetComponent<platform::ui::CanvasGroup>()) {
            group->alpha = isActive ? 1.0f : look::DisabledAlpha;
        }
    }
}

std::unique_ptr<platform::ui::Component> UITradingCardHolder::Clone() const
{
    // The new holder gets the four references that CopyInto knows and nothing else from this
    // class: click_ starts empty. A derived holder has to copy its own references in its Clone and
    // remap them in RemapReferences, or its clones would miss them or keep pointing at the
    // template's nodes.
    return CopyInto(std::make_unique<UITradingCardHolder>());
}

void UITradingCardHolder::RemapReferences(const platform::ui::CloneMap& map)
{
    UIBaseCardHolder::RemapReferences(map);
    disabledGroup = Remap(disabledGroup, map);
}

void UIHandTradingCardHolder::SetupGameResource(const session::PlayerGameResourceModel& resource)
{
    SetCounter(resource.Count);
    // Each new resource state also clears the selection mark, so a caller that wants it kept has
    // to set it again afterwards.
    SetSelected(false);
}

void UIHandTradingCardHolder::SetCounter(std::int32_t count)
{
    // Only a count of exactly 0 gives the disabled look. The look is set even when there is no
    // counter view to show the number.
    ShowActive(count != 0);
    if (Node* node = counter.Get()) {
        if (auto* view = node->GetComponent<InfoCounterView>()) {
            view->SetCounter(count);
        }
    }
}

void UIHandTradingCardHolder::SetSelected(bool isSelected)
{
    if (Node* node = selection.Get()) {
        node->SetActive(isSelected);
    }
}

std::unique_ptr<platform::ui::Component> UIHandTradingCardHolder::Clone() const
{
    auto copy = CopyInto(std::make_unique<UIHandTradingCardHolder>());
    copy->counter = counter;
    copy->selection = selection;
    return copy;
}

void UIHandTradingCardHolder::RemapReferences(const platform::ui::CloneMap& map)
{
    UITradingCardHolder::RemapReferences(map);
    counter = Remap(counter, map);
    selection = Remap(selection, map);
}

void UIPortTradingCardHolder::SetupGameResource(const session::PlayerGameResourceModel& resource)
{
    // The base call sets count, look and selection; the two indicators are independent of the
    // count, so a card with count 0 can still show its port.
    UIHandTradingCardHolder::SetupGameResource(resource);
    SetIndicator(portToggle, resource.HasPort);
    SetIndicator(merchantToggle, resource.HasMerchant);
}

bool UIPortTradingCardHolder::IsIndicatorOn(const platform::ui::NodeRef& indicator)
{
    const Node* glyph = indicator.Get();
    // Reads the same badge flag that SetIndicator writes, not the glyph's. A missing glyph or
    // parent counts as off.
    return glyph != nullptr && glyph->Parent() != nullptr && glyph->Parent()->ActiveSelf();
}

std::unique_ptr<platform::ui::Component> UIPortTradingCardHolder::Clone() const
{
    // CopyInto covers just the references of UITradingCardHolder, so the hand slot's counter and
    // selection are repeated here beside the two toggles.
    auto copy = CopyInto(std::make_unique<UIPortTradingCardHolder>());
    copy->counter = counter;
    copy->selection = selection;
    copy->portToggle = portToggle;
    copy->merchantToggle = merchantToggle;
    return copy;
}

void UIPortTradingCardHolder::RemapReferences(const platform::ui::CloneMap& map)
{
    UIHandTradingCardHolder::RemapReferences(map);
    portToggle = Remap(portToggle, map);
    merchantToggle = Remap(merchantToggle, map);
}

void UITableTradingCardHolder::AddCard(const UITradingResourceModel& model)
{
    UITradingCardHolder::AddCard(model);
    // The hint gives way to the laid card; its sprite is kept and only the object is hidden.
    if (Node* node = backgroundImage.Get()) {
        node->SetActive(false);
    }
    SetActive(true);
}

void UITableTradingCardHolder::RemoveCard()
{
    if (Node* node = backgroundImage.Get()) {
        node->SetActive(true);
    }
    // Through ResetBackground this also puts the default sprite back, so a hint set by
    // SetupBackground does not outlast the card that was laid on it.
    SetActive(false);
    UITradingCardHolder::RemoveCard();
}

void UITableTradingCardHolder::Wire()
{
    UITradingCardHolder::Wire();
    Node* close = closeButton.Get();
    if (auto* control = close != nullptr ? close->GetComponent<platform::ui::Button>() : nullptr) {
        // Kept apart from click_, so that the slot's button and the remove mark stay subscribed
        // side by side.
        closeClick_ = control->OnClick().Subscribe([this] { OnClick(); });
    }
}

void UITableTradingCardHolder::OnClick()
{
    // On an empty slot a tap ends here and never reaches the base class's handling.
    if (isActive_) {
        UITradingCardHolder::OnClick();
    }
}

void UITableTradingCardHolder::SetActive(bool isActive)
{
    // The flag is set before the optional close button is looked up, so taps are gated correctly
    // in a slot without one. Only switching off touches the background; hiding it for a laid card
    // is AddCard's task.
    isActive_ = isActive;
    if (Node* node = closeButton.Get()) {
        node->SetActive(isActive);
    }
    if (!isActive) {
        ResetBackground();
    }
}

void UITableTradingCardHolder::SetupBackground(platform::ui::SpriteId picture)
{
    if (Node* node = backgroundImage.Get()) {
        // Setting a picture also shows it, even if AddCard had hidden the background before.
        node->SetActive(true);
        if (auto* image = node->GetComponent<platform::ui::Image>()) {
            image->SetSprite(picture);
        }
    }
}

void UITableTradingCardHolder::ResetBackground()
{
    SetupBackground(defaultBackgroundSprite);
}

platform::ui::SpriteId UITableTradingCardHolder::Background() const
{
    // Reports the sprite whether or not the background is currently shown; NoSprite also stands
    // for a missing node or Image.
    const auto* image = ImageOf(backgroundImage);
    return image != nullptr ? image->Sprite() : platform::ui::NoSprite;
}

std::unique_ptr<platform::ui::Component> UITableTradingCardHolder::Clone() const
{
    // isActive_ is not copied: a clone starts inactive, whatever the state of its source.
    auto copy = CopyInto(std::make_unique<UITableTradingCardHolder>());
    copy->backgroundImage = backgroundImage;
    copy->closeButton = closeButton;
    copy->defaultBackgroundSprite = defaultBackgroundSprite;
    return copy;
}

void UITableTradingCardHolder::RemapReferences(const platform::ui::CloneMap& map)
{
    UITradingCardHolder::RemapReferences(map);
    backgroundImage = Remap(backgroundImage, map);
    closeButton = Remap(closeButton, map);
}

namespace {

Node& Picture(Node& parent, const char* name, platform::ui::SpriteId sprite, platform::ui::Color color = {})
{
    Node& node = parent.CreateChild(name);
    node.Stretch();
    auto& image = node.AddComponent<platform::ui::Image>(sprite, color);
    // Pictures lie above the root's hit area and would otherwise catch the taps meant for it.
    image.raycastTarget = false;
    return node;
}

// The drawn remove mark of a table slot, and how far its centre lies inside the card's corner.
constexpr float RemoveMarkSize = 56;
constexpr float RemoveMarkInset = 12;

// A round badge in a corner of the card.
Node& Badge(Node& parent, const char* name, platform::ui::Vec2 anchor, float size)
{
    Node& node = parent.CreateChild(name);
    node.SetAnchors(anchor, anchor);
    // With the pivot equal to the anchor, the badge's own corner sits on the card's corner, and
    // the offset moves it 4 units inwards: {1, 1} gives (-4, -4), {1, 0} gives (-4, 4). Half the
    // size as corner radius makes it round, 24 for a size of 48.
    node.EditTransform().pivot = anchor;
    node.SetSize({size, size});
    node.SetAnchoredPosition({anchor.x > 0.5f ? -4.0f : 4.0f, anchor.y > 0.5f ? -4.0f : 4.0f});
    auto& image = node.AddComponent<platform::ui::Image>(look::Panel.WithAlpha(1), size * 0.5f);
    image.raycastTarget = false;
    return node;
}

template <class T> T& MakeHolder(Node& root, Node& card, Node& group)
{
    auto& holder = root.AddComponent<T>();
    holder.card = card.Ref();
    holder.cardRoot = root.Ref();
    // Wire looks for the Button on this node, so the root must carry one.
    holder.button = root.Ref();
    holder.disabledGroup = group.Ref();
    return holder;
}

void AddCounter(UIHandTradingCardHolder& holder, Node& root)
{
    // The badge hangs on the root, not in the card group, so the group's disabled opacity does not
    // fade the count.
    Node& badge = Badge(root, "Counter", {1, 1}, 48);
    Node& text = badge.CreateChild("Count");
    text.Stretch();
    auto& label = text.AddComponent<platform::ui::Text>("0", platform::ui::FontSpec{look::CaptionSize, true});
    label.SetWrap(false);
    auto& counter = badge.AddComponent<InfoCounterView>();
    counter.counterText = text.Ref();
    counter.hideIfLessOrEquals = -1; // a hand shows its zeros
    holder.counter = badge.Ref();
    Node& selection = root.CreateChild("Selection");
    selection.Stretch(-6, -6, -6, -6);
    selection.AddComponent<platform::ui::Image>(look::Accent.WithAlpha(0.35f), look::ButtonRadius).raycastTarget =
        false;
    // The marker is made last but has to lie behind the card; the negative margins let it show as
    // a 6 unit rim around it.
    selection.SetAsFirstSibling();
    selection.SetActive(false);
    holder.selection = selection.Ref();
}

} // namespace

std::unique_ptr<Node> BuildTradeSlotTemplate(TradeSlotKind kind, platform::ui::Vec2 size,
                                             platform::ui::SpriteId defaultBackground, platform::ui::SpriteId portGlyph,
                                             platform::ui::SpriteId merchantGlyph)
{
    auto root = std::make_unique<Node>("TradeSlot");
    root->SetSize(size);
    // The hit area covers the whole slot, pictures only draw.
    root->AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 0});
    root->AddComponent<platform::ui::Button>().transition = platform::ui::Selectable::Transition::None;
    // A table slot shows its hint there; any other slot given a background shows it under its card.
    Node* background = nullptr;
    // A table slot gets the node even with NoSprite, because the Table case below dereferences
    // background. It is made before the card group so that it lies under the card.
    if (kind == TradeSlotKind::Table || defaultBackground != platform::ui::NoSprite) {
        background = &Picture(*root, "Background", defaultBackground);
    }
    Node& group = root->CreateChild("CardGroup");
    group.Stretch();
    group.AddComponent<platform::ui::CanvasGroup>();
    Node& card = group.CreateChild("Card");
    card.Stretch();
    auto& view = card.AddComponent<UICardView>();
    view.icon = Picture(card, "Face", platform::ui::NoSprite).Ref();
    view.cover = Picture(card, "Cover", platform::ui::NoSprite).Ref();
    view.disabledMaterial = std::make_shared<platform::graphics::Material>("grayscale");
    card.SetActive(false);
    switch (kind) {
    case TradeSlotKind::Plain:
        MakeHolder<UITradingCardHolder>(*root, card, group);
        break;
    case TradeSlotKind::Hand:
        AddCounter(MakeHolder<UIHandTradingCardHolder>(*root, card, group), *root);
        break;
    case TradeSlotKind::PortHand: {
        auto& holder = MakeHolder<UIPortTradingCardHolder>(*root, card, group);
        AddCounter(holder, *root);
        Node& port = Badge(*root, "Port", {0, 0}, 44);
        holder.portToggle = Picture(port, "Glyph", portGlyph).Ref();
        Node& merchant = Badge(*root, "Merchant", {1, 0}, 44);
        holder.merchantToggle = Picture(merchant, "Glyph", merchantGlyph).Ref();
        // Both toggles start off, until SetupGameResource switches them by the player's state. The
        // glyphs must already sit in their badges, since SetIndicator acts on the parent.
        SetIndicator(holder.portToggle, false);
        SetIndicator(holder.merchantToggle, false);
        break;
    }
    case TradeSlotKind::Table: {
        auto& holder = MakeHolder<UITableTradingCardHolder>(*root, card, group);
        holder.backgroundImage = background->Ref();
        holder.defaultBackgroundSprite = defaultBackground;
        // The remove mark sits on the card's corner, a button with a hit area of a finger's size around the mark,
        // reaching past the card; its tap takes the card back as a tap on the slot does.
        Node& close = root->CreateChild("Close");
        close.SetAnchors({1, 1}, {1, 1});
        close.SetSize({look::MinTouchTarget, look::MinTouchTarget});
        // The centre lies 12 units inside the corner, so the mark of 56 reaches 28 - 12 = 16 units
        // past the card's top and right edges.
        close.SetAnchoredPosition({-RemoveMarkInset, -RemoveMarkInset});
        close.AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 0});
        close.AddComponent<platform::ui::Button>().transition = platform::ui::Selectable::Transition::None;
        Node& mark = close.CreateChild("Mark");
        mark.SetSize({RemoveMarkSize, RemoveMarkSize});
        auto& disc = mark.AddComponent<platform::ui::Image>(look::Panel.WithAlpha(1), RemoveMarkSize * 0.5f);
        disc.raycastTarget = false;
        Node& glyph = mark.CreateChild("Glyph");
        glyph.Stretch();
        glyph.AddComponent<platform::ui::Text>("\xc3\x97", platform::ui::FontSpec{look::BodySize, true}).SetWrap(false);
        // Matches the holder's initial isActive_ of false; SetActive shows the mark once a card is
        // laid.
        close.SetActive(false);
        holder.closeButton = close.Ref();
        break;
    }
    }
    // A clone has to be activated by whoever takes it, as FillLine does.
    root->SetActive(false);
    return root;
}

} // namespace gui
