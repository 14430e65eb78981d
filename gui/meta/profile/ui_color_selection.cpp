/*
 * Builds the colour field, its list and the tap-catching background, and keeps the choice in step
 * between them. BindColorSelection has to join the three parts before the field is initialised. A
 * tap then travels from an item's toggle to the list, which turns the other items off and updates
 * its header, and on to the field, which updates its picture. A choice set from code enters at the
 * field and takes the same path back. The empty Guid stands for the random colour throughout.
 */
#include "gui/framework/look.hpp"
#include "gui/meta/profile/color_selection_layout.hpp"
#include "gui/meta/profile/profile_widgets.hpp"
#include "gui/meta/profile/ui_color_selection_input.hpp"
#include "gui/meta/profile/ui_player_profile_popup_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace gui {

using contract::Guid;
using platform::ui::Node;

namespace {

constexpr float ItemSize = 96;
constexpr float ItemSpacing = 16;
// Seven items with their gaps take 7 * 96 + 6 * 16 = 768 units of width.
constexpr int Columns = 7;
const platform::ui::Color RandomFace{1, 1, 1, 1};

template <class T> T* ComponentOf(const platform::ui::NodeRef& ref)
{
    Node* node = ref.Get();
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

void SetShown(const platform::ui::NodeRef& ref, bool shown)
{
    if (Node* node = ref.Get()) {
        node->SetActive(shown);
    }
}

void Tint(const platform::ui::NodeRef& ref, platform::ui::Color color)
{
    if (auto* image = ComponentOf<platform::ui::Image>(ref)) {
        image->SetColor(color);
    }
}

Node& Disc(Node& parent, const char* name, float diameter, platform::ui::Color color)
{
    Node& disc = parent.CreateChild(name);
    disc.EditTransform().sizeDelta = {diameter, diameter};
    // A corner radius of half the side turns the square image into a circle. It ignores raycasts
    // so that taps reach the toggle or button it lies on.
    disc.AddComponent<platform::ui::Image>(color, diameter * 0.5f).raycastTarget = false;
    return disc;
}

// The random colour's picture: a white disc with a question mark.
Node& RandomPicture(Node& parent, const char* name, float diameter)
{
    Node& disc = Disc(parent, name, diameter, RandomFace);
    Node& mark = disc.CreateChild("Mark");
    mark.Stretch();
    mark.AddComponent<platform::ui::Text>("?", platform::ui::FontSpec{diameter * 0.5f, true}, look::OnAccent)
        .SetWrap(false);
    return disc;
}

// One item: a toggle of the list's group on a control face, the swatch, and the accent ring shown while on.
void BuildItem(Node& node, Node& group, bool random)
{
    node.EditTransform().sizeDelta = {ItemSize, ItemSize};
    node.AddComponent<platform::ui::Image>(look::Control, look::ButtonRadius);
    auto& toggle = node.AddComponent<platform::ui::Toggle>();
    toggle.group = group.Ref();
    // The ring fills the whole item and the 80-unit face made next lies over it, so only an 8-unit
    // rim shows on each side.
    Node& ring = node.CreateChild("On");
    ring.Stretch();
    ring.AddComponent<platform::ui::Image>(look::Accent, look::ButtonRadius).raycastTarget = false;
    Node& inner = Disc(node, "Face", ItemSize - 16, look::Control);
    // Disc made the face round; this gives it the control's corners again to match the ring.
    inner.GetComponent<platform::ui::Image>()->SetCornerRadius(look::ButtonRadius);
    Node& swatch =
        random ? RandomPicture(node, "Swatch", ItemSize - 36) : Disc(node, "Swatch", ItemSize - 36, look::Text);
    // The toggle shows its graphic only while on, so the ring needs no code of its own here.
    toggle.graphic = ring.Ref();
    auto& item = node.AddComponent<UIColorSelectionItem>();
    item.toggle = node.Ref();
    item.image = swatch.Ref();
}

} // namespace

void UIColorSelectionItem::Initialize(UIColorModel colorModel, std::function<void(const Guid&)> onColorSelected)
{
    model_ = std::move(colorModel);
    onColorSelected_ = std::move(onColorSelected);
    Tint(image, model_.Color);
    // Dropping the earlier subscription first keeps a repeated initialisation from reporting each
    // change twice.
    changes_.Clear();
    if (auto* t = ComponentOf<platform::ui::Toggle>(toggle)) {
        changes_.Add(t->ValueChanged().Subscribe([this](bool) { OnSelected(); }));
    }
}

void UIColorSelectionItem::OnSelected()
{
    // The toggle's event also comes when it turns off, and that must not count as a choice.
    if (IsSelected() && onColorSelected_) {
        onColorSelected_(model_.Id);
    }
}

void UIColorSelectionItem::SetSelected()
{
    if (auto* t = ComponentOf<platform::ui::Toggle>(toggle)) {
        // This raises the toggle's event, so a choice made in code runs through OnSelected just
        // like a tap.
        t->SetIsOn(true);
    }
}

void UIColorSelectionItem::SetDeselected()
{
    if (auto* t = ComponentOf<platform::ui::Toggle>(toggle)) {
        t->SetIsOn(false, false);
    }
}

bool UIColorSelectionItem::IsSelected() const
{
    const auto* t = ComponentOf<platform::ui::Toggle>(toggle);
    return t != nullptr && t->IsOn();
}

void UIColorSelectionItem::RemapReferences(const platform::ui::CloneMap& map)
{
    // A copied item still refers to the template's objects; remapping points it at its own. The
    // callback and subscription are not copied, so a clone reports nothing until Initialize.
    toggle = Remap(toggle, map);
    image = Remap(image, map);
}

UIColorSelectionItem* UIColorSelectionView::RandomItem() const
{
    return ComponentOf<UIColorSelectionItem>(randomItem);
}

// Fills the list and leaves it closed. It is meant to run once per view, since each run adds new
// items to those already there.
void UIColorSelectionView::Initialize(const std::vector<UIColorModel>& colors,
                                      std::function<void(const Guid&)> onSelected)
{
    onColorSelected_ = std::move(onSelected);
    if (UIColorSelectionItem* random = RandomItem()) {
        random->Owner().SetActive(true);
        // The random item carries the empty Guid as its id, which is how later calls recognise the
        // random colour.
        random->Initialize(UIColorModel{Guid{}, RandomFace, {}},
                           [this, random](const Guid& id) { OnItemSelected(*random, id); });
    }
    SetShown(itemTemplate, false);
    Node* root = colorsRoot.Get();
    const Node* source = itemTemplate.Get();
    if (root != nullptr && source != nullptr) {
        for (const UIColorModel& model : colors) {
            Node& node = root->AddChild(source->Clone());
            // The template itself stays hidden, so each clone has to be switched on.
            node.SetActive(true);
            auto* item = node.GetComponent<UIColorSelectionItem>();
            item->Initialize(model, [this, item](const Guid& id) { OnItemSelected(*item, id); });
            items_.push_back(item);
            // With a repeated id both items stay in the list, but a lookup by id finds the later
            // one.
            colorItems_[model.Id] = item;
        }
    }
    Owner().SetActive(false);
}

// Selects a colour from code. Turning the chosen item on reports back through OnItemSelected,
// which sets the same header again and calls the listener. An id with no item turns every item off
// and calls nobody.
void UIColorSelectionView::SetColor(const Guid& colorId)
{
    SetupColor(colorId);
    UIColorSelectionItem* chosen = nullptr;
    if (colorId == Guid{}) {
        chosen = RandomItem();
    } else if (auto it = colorItems_.find(colorId); it != colorItems_.end()) {
        chosen = it->second;
    }
    SelectOnly(chosen);
    if (chosen != nullptr) {
        chosen->SetSelected();
    }
}

void UIColorSelectionView::SetupColor(const Guid& colorId)
{
    selectedColor_ = colorId;
    if (colorId == Guid{}) {
        SetShown(randomHeader, true);
        SetShown(header, false);
        return;
    }
    SetShown(randomHeader, false);
    const auto it = colorItems_.find(colorId);
    // For an unknown id neither header picture is shown, yet the id stays as SelectedColor().
    if (it == colorItems_.end()) {
        SetShown(header, false);
        return;
    }
    Tint(header, it->second->Model().Color);
    SetShown(header, true);
}

void UIColorSelectionView::OnItemSelected(UIColorSelectionItem& item, const Guid& colorId)
{
    // The list's own state is settled before the listener runs, so a listener that reads
    // SelectedColor() gets the new id. The other items go off silently, which keeps this from
    // calling itself again.
    SelectOnly(&item);
    SetupColor(colorId);
    if (onColorSelected_) {
        onColorSelected_(colorId);
    }
}

// Every other item off, so one item is on at most, whether the list was open or not when the choice was made.
void UIColorSelectionView::SelectOnly(UIColorSelectionItem* item)
{
    // The random item is not part of items_ and needs its own check. A null item matches nothing,
    // so everything goes off.
    if (UIColorSelectionItem* random = RandomItem(); random != nullptr && random != item) {
        random->SetDeselected();
    }
    for (UIColorSelectionItem* other : items_) {
        if (other != item) {
            other->SetDeselected();
        }
    }
}

void UIColorSelectionView::RemapReferences(const platform::ui::CloneMap& map)
{
    // Only the references are copied to a clone; its item list and id map start empty until
    // Initialize.
    colorsRoot = Remap(colorsRoot, map);
    randomItem = Remap(randomItem, map);
    itemTemplate = Remap(itemTemplate, map);
    randomHeader = Remap(randomHeader, map);
    header = Remap(header, map);
}

UIColorSelectionView& UIColorSelectionInput::View() const
{
    auto* view = ComponentOf<UIColorSelectionView>(selectionView);
    // The list is reached through selectionView, so initialising or setting a colour before
    // BindColorSelection ends here.
    if (view == nullptr) {
        throw std::logic_error("The colour field has no colour list.");
    }
    return *view;
}

void UIColorSelectionInput::Initialize(const std::vector<UIColorModel>& colors)
{
    UISelectionInput::Initialize();
    // The field keeps its own copy of the colours, so it can find a tint by id without asking the
    // list.
    colors_ = colors;
    View().Initialize(colors_, [this](const Guid& id) { SetupColor(id); });
    // Both pictures stay hidden until a colour is set.
    SetShown(randomColor, false);
    SetShown(color, false);
    clicks_.Clear();
    if (auto* button = Owner().GetComponent<platform::ui::Button>()) {
        clicks_.Add(button->OnClick().Subscribe([this] { OnShowSelection(); }));
    }
}

void UIColorSelectionInput::SetColor(const Guid& colorId)
{
    View().SetColor(colorId);
    // The list reports back only when it has an item for the id. This direct call also covers an
    // id without one, for which the field hides both pictures but still remembers the id.
    SetupColor(colorId);
}

void UIColorSelectionInput::SetupColor(const Guid& colorId)
{
    selectedColor_ = colorId;
    if (colorId == Guid{}) {
        SetShown(randomColor, true);
        SetShown(color, false);
        return;
    }
    SetShown(randomColor, false);
    for (const UIColorModel& model : colors_) {
        if (model.Id == colorId) {
            Tint(color, model.Color);
            SetShown(color, true);
            return;
        }
    }
    SetShown(color, false);
}

bool UIColorSelectionInput::IsOpen() const
{
    // This reads the list's own active flag, so a hidden parent does not count as closed.
    const Node* list = selectionView.Get();
    return list != nullptr && list->ActiveSelf();
}

void UIColorSelectionInput::Close()
{
    // With the background showing, closing takes the same way as a tap on it; otherwise the field
    // closes itself directly.
    if (auto* background = Background(); background != nullptr && background->Owner().ActiveSelf()) {
        background->OnClose();
    } else {
        OnClose();
    }
}

void UIColorSelectionInput::RemapReferences(const platform::ui::CloneMap& map)
{
    // The override replaces the base version, so the base has to be called for its own references.
    UISelectionInput::RemapReferences(map);
    randomColor = Remap(randomColor, map);
    color = Remap(color, map);
}

WidgetSetup ColorField()
{
    return [](Node& node) {
        node.AddComponent<platform::ui::Image>(look::Control, look::ButtonRadius);
        node.AddComponent<platform::ui::Button>();
        // The disc leaves 16 units free above and below. In a field 96 high it would be 64 wide
        // with its centre at 24 + 32 = 56, so its left edge sits 24 units in. The random picture
        // takes the same spot, as only one of them shows at a time.
        const float disc = ColorFieldSize.y - 32;
        Node& swatch = Disc(node, "Color", disc, look::Text);
        swatch.EditTransform().anchorMin = swatch.EditTransform().anchorMax = {0, 0.5f};
        swatch.EditTransform().anchoredPosition = {24 + disc * 0.5f, 0};
        Node& random = RandomPicture(node, "Random", disc);
        random.EditTransform().anchorMin = random.EditTransform().anchorMax = {0, 0.5f};
        random.EditTransform().anchoredPosition = {24 + disc * 0.5f, 0};
        Node& arrow = node.CreateChild("Arrow");
        arrow.EditTransform().anchorMin = {1, 0};
        arrow.EditTransform().anchorMax = {1, 1};
        arrow.EditTransform().pivot = {1, 0.5f};
        // The anchors span the full height at the right edge, so only the width of 64 is given
        // here.
        arrow.EditTransform().sizeDelta = {64, 0};
        arrow
            .AddComponent<platform::ui::Text>("\xe2\x96\xbe", platform::ui::FontSpec{look::TitleSize, true}, look::Text)
            .SetWrap(false);
        auto& input = node.AddComponent<UIColorSelectionInput>();
        input.color = swatch.Ref();
        input.randomColor = random.Ref();
    };
}

WidgetSetup ColorList()
{
    return [](Node& node) {
        node.AddComponent<platform::ui::Image>(profile::OpenListFace, look::PanelRadius);
        Node& title = node.CreateChild("Caption");
        title.EditTransform().anchorMin = {0, 1};
        title.EditTransform().anchorMax = {0, 1};
        title.EditTransform().pivot = {0, 1};
        title.EditTransform().anchoredPosition = {32, -24};
        title.EditTransform().sizeDelta = {560, 64};
        title
            .AddComponent<platform::ui::Text>(ProfileString("profile_color_title"),
                                              platform::ui::FontSpec{look::TitleSize, true})
            .SetAlignment(platform::ui::Alignment::MiddleLeft);
        const auto headerPicture = [](Node& picture) {
            picture.EditTransform().anchorMin = picture.EditTransform().anchorMax = {1, 1};
            // The picture is 64 wide and placed by its centre: 32 of margin plus half its size
            // from the right, and 24 plus half its size from the top.
            picture.EditTransform().anchoredPosition = {-32 - 32, -24 - 32};
            return picture.Ref();
        };
        auto& view = node.AddComponent<UIColorSelectionView>();
        view.header = headerPicture(Disc(node, "Header", 64, look::Text));
        view.randomHeader = headerPicture(RandomPicture(node, "RandomHeader", 64));
        Node& colors = node.CreateChild("Colors");
        colors.EditTransform().anchorMin = {0, 1};
        colors.EditTransform().anchorMax = {1, 1};
        colors.EditTransform().pivot = {0.5f, 1};
        // The caption ends at 24 + 64 = 88, and another 24 units of gap give 112.
        colors.EditTransform().anchoredPosition = {0, -112};
        // The width is the list's less 32 on each side. The height holds two rows, 2 * 96 + 16 =
        // 208, which is 14 places with the random item among them.
        colors.EditTransform().sizeDelta = {-64, 2 * ItemSize + ItemSpacing};
        auto& grid = colors.AddComponent<platform::ui::GridLayoutGroup>();
        grid.cellSize = {ItemSize, ItemSize};
        grid.spacing = {ItemSpacing, ItemSpacing};
        grid.columns = Columns;
        // The items refer to this object as their group, so the group component belongs here and
        // not on the list.
        colors.AddComponent<platform::ui::ToggleGroup>();
        // Made before the template and the clones, so the random item comes first in the grid.
        Node& random = colors.CreateChild("Random");
        BuildItem(random, colors, true);
        Node& item = colors.CreateChild("Template");
        BuildItem(item, colors, false);
        item.SetActive(false);
        view.colorsRoot = colors.Ref();
        view.randomItem = random.Ref();
        view.itemTemplate = item.Ref();
        node.SetActive(false);
    };
}

WidgetSetup SelectionBackground()
{
    return [](Node& node) {
        // Fully transparent, but it has to take raycasts, or taps beside the list would not reach
        // it.
        node.AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 0}).raycastTarget = true;
        node.AddComponent<UISelectionInputBackground>();
        node.SetActive(false);
    };
}

// Joins the three parts and must run before the field's Initialize. The field must come from
// ColorField, as its input component is used unchecked.
void BindColorSelection(Node& field, Node& list, Node& background)
{
    auto& input = *field.GetComponent<UIColorSelectionInput>();
    input.selectionView = list.Ref();
    input.selectionBackground = background.Ref();
}

} // namespace gui
