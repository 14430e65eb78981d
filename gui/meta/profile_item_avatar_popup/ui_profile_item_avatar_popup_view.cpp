/*
 * Builds the avatar picker's node tree and drives its cells, tabs and large picture. BuildTemplate
 * lays out the parts and creates the cells up front; Initialize later connects the clicks of a
 * live view. After that ShowPage fills cells from the stored avatar list and SetSelectedAvatarId
 * moves the marker. A tap runs from the cell's button through its callback to the view's selected
 * event, and the marker does not move until SetSelectedAvatarId is called in answer.
 */
#include "gui/meta/profile_item_avatar_popup/ui_profile_item_avatar_popup_view.hpp"

#include <algorithm>
#include <stdexcept>

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "gui/meta/profile/ui_player_profile_popup_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"

namespace gui {

using platform::ui::Node;
using Id = ProfileItemAvatarWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

constexpr Vec2 PanelSize{1560, 700};
constexpr float CellSize = 150;
constexpr float CellSpacing = 24;
constexpr int Columns = 6;
constexpr float ContentTop = ProfileTabsTop + ProfileTabSize.y + 48;
constexpr float PictureSize = 320;

// Gives null both for an empty reference and for a node without an image, so callers need a single
// check.
platform::ui::Image* ImageOf(const platform::ui::NodeRef& ref)
{
    Node* node = ref.Get();
    return node != nullptr ? node->GetComponent<platform::ui::Image>() : nullptr;
}

// A cell: the marker ring behind the button's faces, and the avatar's picture over them.
void BuildCell(Node& cell, const PictureSource& pictureOf)
{
    cell.EditTransform().sizeDelta = {CellSize, CellSize};
    Node& marker = cell.CreateChild("Selection");
    // The negative margins let the ring stand out by 8 on each side: a 150 wide cell gets a 166
    // wide marker.
    marker.Stretch(-8, -8, -8, -8);
    marker.AddComponent<platform::ui::Image>(look::Accent, look::ButtonRadius + 6).raycastTarget = false;
    marker.SetActive(false);
    widgets::StateButton(look::Control, look::Text)(cell);
    Node& icon = cell.CreateChild("Icon");
    icon.Stretch(12, 12, 12, 12);
    icon.AddComponent<platform::ui::Image>(platform::ui::Color{1, 1, 1, 1}).raycastTarget = false;
    // Dereferenced unchecked, so StateButton has to have put the button component on the cell by
    // this point.
    auto& button = *cell.GetComponent<UIButtonWithStates>();
    // Listing the icon with the button is what lets the cell's Setup find it and dim it for a
    // locked avatar.
    button.stateIcons.push_back(icon.Ref());
    auto& view = cell.AddComponent<UIAvatarSelectionView>();
    view.button = cell.Ref();
    view.selection = marker.Ref();
    view.pictureOf = pictureOf;
}

W Tab(const char* name, Id id, float x, const char* key)
{
    return W{.name = name,
             .id = id,
             .place = TopLeft(x, ProfileTabsTop, ProfileTabSize.x, ProfileTabSize.y),
             .setup = TabButton(ProfileString(key))};
}

} // namespace

void UIAvatarSelectionView::Initialize(std::function<void(const contract::Guid&)> onSelect)
{
    onSelect_ = std::move(onSelect);
    // Dropping the earlier subscription keeps a repeated Initialize from reporting one tap twice.
    clicks_.Clear();
    if (Node* node = button.Get()) {
        if (auto* b = node->GetComponent<UIButtonWithStates>()) {
            clicks_.Add(b->OnClick().Subscribe([this] { OnClick(); }));
        }
    }
}

void UIAvatarSelectionView::Setup(const app::config::AvatarConfig& model)
{
    // Stored before the button is looked up, so AvatarId and OnClick follow the new model even
    // when the cell has no button.
    model_ = model;
    Node* node = button.Get();
    auto* b = node != nullptr ? node->GetComponent<UIButtonWithStates>() : nullptr;
    if (b == nullptr) {
        return;
    }
    // An unset source or an empty address gives no sprite, and the source is not called at all.
    b->SetIcon(pictureOf && !model.Image.empty() ? pictureOf(model.Image) : platform::ui::NoSprite);
    b->SetInteractable(model.IsAvailableOnStart);
    for (const auto& icon : b->stateIcons) {
        if (auto* image = ImageOf(icon)) {
            image->SetColor(platform::ui::Color{1, 1, 1, model.IsAvailableOnStart ? 1.0f : look::DisabledAlpha});
        }
    }
}

void UIAvatarSelectionView::SetSelected(bool state)
{
    if (Node* node = selection.Get()) {
        node->SetActive(state);
    }
}

bool UIAvatarSelectionView::IsSelected() const
{
    // The marker's own active flag is the only record of the selection, so a cell without a marker
    // node always reads as unselected.
    const Node* node = selection.Get();
    return node != nullptr && node->ActiveSelf();
}

void UIAvatarSelectionView::OnClick()
{
    if (onSelect_) {
        // The id is read at the time of the tap, so a cell refilled by Setup reports its new
        // avatar without subscribing again.
        onSelect_(model_.Id);
    }
}

// A copied cell still refers to the source's nodes until the references are exchanged here. The
// copy constructor leaves out the model, the callback and the click subscription, so a clone needs
// its own Initialize and Setup.
void UIAvatarSelectionView::RemapReferences(const platform::ui::CloneMap& map)
{
    button = Remap(button, map);
    selection = Remap(selection, map);
}

void UIProfileItemPopupView::InitializeTabs(std::array<UIButtonWithStates*, 3> buttons)
{
    // The first slot doubles as the "already bound" mark. Without this return a second call would
    // subscribe again and each press would raise its page event twice. All three pointers must be
    // non-null, as they are used unchecked below.
    if (buttons_[0] != nullptr) {
        return;
    }
    buttons_ = buttons;
    tabClicks_.Add(buttons_[0]->OnClick().Subscribe([this] { OnAvatarClicked(); }));
    tabClicks_.Add(buttons_[1]->OnClick().Subscribe([this] { OnBuildingClicked(); }));
    tabClicks_.Add(buttons_[2]->OnClick().Subscribe([this] { OnDiceClicked(); }));
    for (UIButtonWithStates* button : buttons_) {
        button->SetSelected(false);
    }
}

std::unique_ptr<Node> UIProfileItemAvatarPopupView::BuildTemplate(UIAnimationProvider& animations,
                                                                  const PictureSource& pictureOf)
{
    // Six cells and five gaps: 6 * 150 + 5 * 24 = 1020. The grid therefore starts at 1560 - 80 -
    // 1020 = 460, which leaves 60 after the large picture that ends at 80 + 320 = 400. Its height
    // of 2 * 150 + 24 = 324 holds two rows.
    const float gridWidth = Columns * CellSize + (Columns - 1) * CellSpacing;
    std::vector<W> parts = {
        Tab("Avatars", Id::AvatarTab, 80, "profile_items_avatars"),
        Tab("Buildings", Id::BuildingTab, 80 + ProfileTabSize.x + 16, "profile_items_buildings"),
        Tab("Dice", Id::DiceTab, 80 + 2 * (ProfileTabSize.x + 16), "profile_items_dice"),
        W{.name = "MyAvatar",
          .id = Id::MyAvatar,
          .place = TopLeft(80, ContentTop, PictureSize, PictureSize),
          .setup =
              [](Node& node) {
                  node.AddComponent<platform::ui::Image>(look::Control, look::PanelRadius).raycastTarget = false;
              }},
        W{.name = "Cells",
          .id = Id::Cells,
          .place = TopLeft(PanelSize.x - 80 - gridWidth, ContentTop, gridWidth, 2 * CellSize + CellSpacing),
          .setup =
              [pictureOf](Node& node) {
                  auto& grid = node.AddComponent<platform::ui::GridLayoutGroup>();
                  grid.cellSize = {CellSize, CellSize};
                  grid.spacing = {CellSpacing, CellSpacing};
                  grid.columns = Columns;
                  for (std::size_t i = 0; i < Cells; ++i) {
                      BuildCell(node.CreateChild("Cell"), pictureOf);
                  }
              }},
    };
    const auto spec =
        widgets::PopupFrame<Id>("UIProfileItemAvatarPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                PanelSize, ProfileString("profile_items_title"), std::move(parts));
    auto root = std::make_unique<Node>();
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIProfileItemAvatarPopupView>(animations);
    view.pictureOf = pictureOf;
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIProfileItemAvatarPopupView::Initialize()
{
    UIProfileItemPopupView::Initialize();
    // The handler list tells whether this view is already wired; the base class is initialised on
    // every call, the rest only once.
    if (!handlers_.Empty()) {
        return;
    }
    const auto& parts = Parts();
    InitializeTabs({&parts.Get<UIButtonWithStates>(Id::AvatarTab), &parts.Get<UIButtonWithStates>(Id::BuildingTab),
                    &parts.Get<UIButtonWithStates>(Id::DiceTab)});
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    for (std::size_t i = 0; i < CellCount(); ++i) {
        Cell(i).Initialize([this](const contract::Guid& id) { selected_.Raise(id); });
    }
    // Has to follow InitializeTabs, which sets all three tabs to unselected.
    Buttons()[0]->SetSelected(true);
}

std::size_t UIProfileItemAvatarPopupView::CellCount() const
{
    // Counts the nodes really present instead of using the Cells constant, so the loops here
    // follow the tree if its children change.
    return Parts().Node(Id::Cells).ChildCount();
}

UIAvatarSelectionView& UIProfileItemAvatarPopupView::Cell(std::size_t index) const
{
    Node* node = Parts().Node(Id::Cells).Child(index);
    auto* cell = node != nullptr ? node->GetComponent<UIAvatarSelectionView>() : nullptr;
    // Reached for an index past the last child and also for a child that carries no cell
    // component.
    if (cell == nullptr) {
        throw std::logic_error("The avatar picker has no cell " + std::to_string(index));
    }
    return *cell;
}

void UIProfileItemAvatarPopupView::SetupAvatars(const std::vector<app::config::AvatarConfig>& avatars)
{
    // Only the list is replaced; the cells keep what they show until the next ShowPage.
    avatarModels_ = avatars;
}

void UIProfileItemAvatarPopupView::ShowPage(int pageIndex)
{
    const std::size_t n = CellCount();
    const std::size_t m = avatarModels_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Every cell is hidden first, so those past the end of a short page stay hidden. A hidden
        // cell keeps its old model.
        Cell(i).Owner().SetActive(false);
    }
    // A negative page leaves all cells hidden, and returning here keeps the cast below from
    // turning it into a huge index.
    if (pageIndex < 0) {
        return;
    }
    const std::size_t first = static_cast<std::size_t>(pageIndex) * n;
    // With 20 avatars and 12 cells, page 1 starts at 12 and fills 8 cells with avatars 12 to 19.
    // Page 2 would start at 24, beyond the list, so it shows none.
    for (std::size_t i = 0; first < m && first + i < std::min(m, first + n); ++i) {
        Cell(i).Owner().SetActive(true);
        Cell(i).Setup(avatarModels_[first + i]);
    }
}

void UIProfileItemAvatarPopupView::SetSelectedAvatarId(const contract::Guid& avatarId)
{
    selectedAvatarId_ = avatarId;
    const auto it = std::find_if(avatarModels_.begin(), avatarModels_.end(),
                                 [&](const auto& avatar) { return avatar.Id == avatarId; });
    // An id that is not in the list leaves the large picture as it was, while the markers below
    // are still updated.
    if (it != avatarModels_.end()) {
        auto& picture = Parts().Get<platform::ui::Image>(Id::MyAvatar);
        picture.SetSprite(pictureOf && !it->Image.empty() ? pictureOf(it->Image) : platform::ui::NoSprite);
        // White shows the sprite in its own colours; without a sprite the image falls back to the
        // plain control colour.
        picture.SetColor(picture.Sprite() != platform::ui::NoSprite ? platform::ui::Color{1, 1, 1, 1} : look::Control);
    }
    for (std::size_t i = 0; i < CellCount(); ++i) {
        UIAvatarSelectionView& cell = Cell(i);
        // The active check matters because a hidden cell may still hold the id of an avatar from
        // an earlier page.
        cell.SetSelected(cell.Owner().ActiveSelf() && cell.AvatarId() == avatarId);
    }
}

} // namespace gui
