/*
 * Separates the interface that the mediator works with from the view that holds the avatar list,
 * the cells and the tap event. SetupAvatars, ShowPage and SetSelectedAvatarId build on each other
 * and are called in that order, since each uses what the one before has stored.
 */
#pragma once
// The avatar picker: the large picture of the marked avatar and a fixed number of cells, filled from the ordered
// avatar list page by page (only the first page is ever shown).
#include <memory>
#include <vector>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/profile_item_avatar_popup/profile_item_avatar_popup_types.hpp"
#include "gui/meta/profile_item_avatar_popup/ui_avatar_selection_view.hpp"
#include "gui/meta/profile_item_avatar_popup/ui_profile_item_popup_view.hpp"

namespace gui {

class IUIProfileItemAvatarPopupView : public virtual IUIProfileItemPopupView
{
  public:
    virtual platform::events::Event<const contract::Guid&>& AvatarSelected() = 0;
    virtual void SetupAvatars(const std::vector<app::config::AvatarConfig>& avatars) = 0;
    virtual void SetSelectedAvatarId(const contract::Guid& avatarId) = 0;
    virtual void ShowPage(int pageIndex) = 0;
};

// Both bases reach IUIProfileItemPopupView by virtual inheritance, so there is one shared copy of
// it and the tab events implemented in UIProfileItemPopupView also serve this interface.
class UIProfileItemAvatarPopupView final : public UIProfileItemPopupView, public virtual IUIProfileItemAvatarPopupView
{
  public:
    // The template's grid area is sized for two rows of six, so a larger count needs a taller area
    // too.
    static constexpr std::size_t Cells = 12;

    using UIProfileItemPopupView::UIProfileItemPopupView;
    // The list, the marked id, the event and the handlers start empty in a copy; the empty handler
    // list is what makes Initialize wire the clone.
    UIProfileItemAvatarPopupView(const UIProfileItemAvatarPopupView& other)
        : UIProfileItemPopupView(other), pictureOf(other.pictureOf)
    {
    }

    PictureSource pictureOf; // the large picture's source, by address

    platform::events::Event<const contract::Guid&>& AvatarSelected() override { return selected_; }
    void SetupAvatars(const std::vector<app::config::AvatarConfig>& avatars) override;
    void SetSelectedAvatarId(const contract::Guid& avatarId) override;
    void ShowPage(int pageIndex) override;
    UIAvatarSelectionView& Cell(std::size_t index) const;
    std::size_t CellCount() const;
    const contract::Guid& SelectedAvatarId() const { return selectedAvatarId_; }

    void Initialize() override;
    const WidgetIds<ProfileItemAvatarWidget>& Parts() const
    {
        // The owner node must carry the widget ids, as the pointer is not checked.
        return *Owner().GetComponent<WidgetIds<ProfileItemAvatarWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIProfileItemAvatarPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             const PictureSource& pictureOf);

  private:
    // Raised with the tapped cell's avatar id; the view itself does not change the marker on a
    // tap.
    platform::events::Event<const contract::Guid&> selected_;
    std::vector<app::config::AvatarConfig> avatarModels_;
    contract::Guid selectedAvatarId_;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
