/*
 * Keeps a chosen index into a list of strings and builds the pop-up list from nodes each time it
 * opens. A left click goes through OnPointerClick to Show, which hangs the list under the root
 * node; a click on an item runs SetValue and then Hide. Hide only deactivates the list, and the
 * next Update or Show removes it through DestroyList. Both setters clamp value_, which
 * RefreshCaption relies on when it indexes options_.
 */
#include "platform/ui/dropdown.hpp"

#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

#include <algorithm>

namespace platform::ui {

void Dropdown::SetOptions(std::vector<std::string> options)
{
    options_ = std::move(options);
    // With no options the upper bound is max(0, -1) = 0, so value_ falls to 0. Shrinking from five
    // options to three turns value_ 4 into 2, and valueChanged_ is not raised for that.
    value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    RefreshCaption();
}

void Dropdown::SetValue(int value, bool notify)
{
    const int v = std::clamp(value, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    // An index that clamps to the current one raises no signal: with three options and value_ 2,
    // SetValue(9) ends here.
    if (v == value_) {
        RefreshCaption();
        return;
    }
    value_ = v;
    RefreshCaption();
    if (notify) {
        valueChanged_.Raise(value_);
    }
}

void Dropdown::RefreshCaption()
{
    if (Node* n = captionText.Get()) {
        if (auto* text = n->GetComponent<Text>()) {
            text->SetText(options_.empty() ? std::string{} : options_[static_cast<std::size_t>(value_)]);
        }
    }
}

void Dropdown::OnPointerClick(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsInteractable()) {
        return;
    }
    IsExpanded() ? Hide() : Show();
}

void Dropdown::Show()
{
    if (IsExpanded() || options_.empty()) {
        return;
    }
    // A list hidden since the last Update still exists. Removing it now also clears
    // pendingDestroy_, which would otherwise make the next Update destroy the new list.
    DestroyList();
    Node& root = Owner().Root();
    const Rect own = Owner().ScreenRect();
    const Affine& rootToScreen = root.ToScreen();
    // ScreenRect is in screen pixels while the list is laid out in the root's units, so corners
    // and width are converted: at scale 2, a box 600 pixels wide gives a list 300 wide.
    const Vec2 below = rootToScreen.Inverse({own.x, own.y + own.h});
    const Vec2 above = rootToScreen.Inverse({own.x, own.y});
    const float width = own.w / rootToScreen.scale.x;
    // Under the box when the list fits there, over it when it fits there instead, and otherwise inside the screen:
    // a box near the screen's bottom would put its last options out of reach.
    const float height = style.itemHeight * static_cast<float>(options_.size());
    const float screenHeight = root.LocalSize().y;
    Vec2 topLeft = below;
    if (below.y + height > screenHeight) {
        // With five items of 88 the height is 440. On a screen 1080 high, below.y 700 would end at
        // 1140, so with above.y 640 the list starts at 200. A list taller than the screen starts
        // at 0.
        topLeft.y = above.y - height >= 0 ? above.y - height : std::max(0.0f, screenHeight - height);
    }

    // A full-screen blocker catches taps outside the list.
    auto blocker = std::make_unique<Node>("Dropdown Blocker");
    blocker->Stretch();
    // Fully transparent, so Image::Draw skips it, yet it remains a raycast target and receives the
    // taps.
    blocker->AddComponent<Image>(Color{0, 0, 0, 0});
    auto& close = blocker->AddComponent<Button>();
    close.transition = Selectable::Transition::None;
    listSubscriptions_.Add(close.OnClick().Subscribe([this] { Hide(); }));

    Node& list = blocker->CreateChild("Dropdown List");
    list.SetAnchors({0, 1}, {0, 1});
    list.EditTransform().pivot = {0, 1};
    // The anchor is the parent's upper-left corner with y pointing up, so a distance down the
    // screen becomes negative.
    list.SetAnchoredPosition({topLeft.x, -topLeft.y});
    list.SetSize({width, height});
    list.AddComponent<Image>(style.listColor, 8.0f);
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.controlChildWidth = layout.forceExpandWidth = true;
    layout.controlChildHeight = true;
    layout.fitHeight = true;

    for (std::size_t i = 0; i < options_.size(); ++i) {
        Node& item = list.CreateChild("Item " + std::to_string(i));
        item.AddComponent<LayoutElement>().preferredHeight = style.itemHeight;
        auto& bg = item.AddComponent<Image>(static_cast<int>(i) == value_ ? style.itemColor : Color{0, 0, 0, 0});
        (void)bg;
        auto& button = item.AddComponent<Button>();
        button.targetGraphic = item.Ref();
        const int index = static_cast<int>(i);
        // The index is captured by value because the click comes long after the loop has ended.
        listSubscriptions_.Add(button.OnClick().Subscribe([this, index] {
            SetValue(index);
            Hide();
        }));
        Node& label = item.CreateChild("Label");
        label.Stretch(16, 0, 16, 0);
        auto& text = label.AddComponent<Text>(options_[i], style.font, style.textColor);
        text.SetAlignment(Alignment::MiddleLeft);
        text.SetWrap(false);
    }
    list_ = root.AddChild(std::move(blocker)).Ref();
}

void Dropdown::Hide()
{
    // The list may be hidden from one of its own buttons: it is destroyed on the next update, not inside the click.
    if (Node* list = list_.Get()) {
        // Deactivating makes IsExpanded false at once, so a click before the next Update opens the
        // list again.
        list->SetActive(false);
        pendingDestroy_ = true;
    }
}

void Dropdown::DestroyList()
{
    // Clearing the subscriptions together with the nodes drops the handlers that captured this.
    if (Node* list = list_.Get()) {
        list->Destroy();
    }
    list_ = {};
    listSubscriptions_.Clear();
    pendingDestroy_ = false;
}

void Dropdown::Update(double deltaSeconds)
{
    Selectable::Update(deltaSeconds);
    if (pendingDestroy_) {
        DestroyList();
    }
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy()
{
    // The list is a child of the root, not of this object, so it would outlive the dropdown if it
    // were not destroyed here.
    if (Node* list = list_.Get(); list && list->Parent()) {
        list->Destroy();
    }
}

void Dropdown::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    captionText = Remap(captionText, map);
}

std::unique_ptr<Component> Dropdown::Clone() const
{
    auto copy = std::make_unique<Dropdown>(*this);
    // The open list belongs to the source; a copy that kept the reference could hide or destroy
    // it. The source's listeners are dropped as well.
    copy->list_ = {};
    copy->pendingDestroy_ = false;
    copy->valueChanged_.Clear();
    return copy;
}

} // namespace platform::ui
