#pragma once
// One cell of the avatar picker: a button showing the avatar, interactable only for an avatar available from the
// start, and the marker of the marked avatar.
#include <functional>

#include "app/config/config_types.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"

namespace gui {

class UIAvatarSelectionView final : public platform::ui::Cloneable<UIAvatarSelectionView>
{
  public:
    platform::ui::NodeRef button;    // an object with a UIButtonWithStates whose icon shows the avatar
    platform::ui::NodeRef selection; // shown on the marked cell
    PictureSource pictureOf;         // the avatar pictures by address

    UIAvatarSelectionView() = default;
    UIAvatarSelectionView(const UIAvatarSelectionView& other)
        : Cloneable(other), button(other.button), selection(other.selection), pictureOf(other.pictureOf)
    {
    }

    void Initialize(std::function<void(const contract::Guid&)> onSelect);
    void Setup(const app::config::AvatarConfig& model);
    void SetSelected(bool state);
    bool IsSelected() const;
    void OnClick();
    const contract::Guid& AvatarId() const { return model_.Id; }

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    app::config::AvatarConfig model_;
    std::function<void(const contract::Guid&)> onSelect_;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
