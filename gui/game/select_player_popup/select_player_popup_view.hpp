/*
 * Declares the player picker's interface and its view. The view remembers the selection as a
 * player id, not as an entry, and the entries only display it. Setup on the interface is called
 * with a fresh list and starts with nothing selected.
 */
#pragma once
// The players to choose from, each with the numbers the parameters ask for. A tap selects a player (tapping the
// selected one changes nothing); the select button raises PlayerSelected with the selected player's id.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/game/select_player_popup/select_player_popup_types.hpp"
#include "gui/game/select_player_popup/ui_select_player_avatar_view.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUISelectPlayerPopupView : public virtual IUIFullScreenPopupView
{
  public:
    // The reference points at the view's own selectedPlayerId_, which a later tap or Setup
    // overwrites; copy the id to keep it.
    virtual platform::events::Event<const contract::Guid&>& PlayerSelected() = 0;
    virtual void Setup(const std::vector<std::shared_ptr<const UIGamePlayerAvatarModel>>& avatars,
                       const std::string& infoText, session::UISelectPlayerParams parameters) = 0;
};

class UISelectPlayerPopupView final : public UIFullScreenPopupView, public virtual IUISelectPlayerPopupView
{
  public:
    // The most players a game has.
    static constexpr std::size_t MaxPlayers = 6;

    using UIFullScreenPopupView::UIFullScreenPopupView;
    // The entry pointers are left out on purpose of the copy: they would lead to the other view's
    // nodes. A clone fills its own in Initialize.
    UISelectPlayerPopupView(const UISelectPlayerPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<const contract::Guid&>& PlayerSelected() override { return playerSelected_; }
    void Initialize() override;
    void Setup(const std::vector<std::shared_ptr<const UIGamePlayerAvatarModel>>& avatars, const std::string& infoText,
               session::UISelectPlayerParams parameters) override;

    void OnSelect(UISelectPlayerAvatarView& entry);
    void OnSelectButton();

    const std::array<UISelectPlayerAvatarView*, MaxPlayers>& Entries() const { return entries_; }
    const contract::Guid& SelectedPlayerId() const { return selectedPlayerId_; }
    const WidgetIds<SelectPlayerPopupWidget>& Parts() const
    {
        // Needs the widget ids on the view's own node, as it dereferences the result directly.
        return *Owner().GetComponent<WidgetIds<SelectPlayerPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UISelectPlayerPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             const PictureSource& pictures);

  private:
    platform::events::Event<const contract::Guid&> playerSelected_;
    // Non-owning pointers to components in the row's child nodes; null until Initialize has run.
    std::array<UISelectPlayerAvatarView*, MaxPlayers> entries_{};
    // Empty while nobody is selected.
    contract::Guid selectedPlayerId_;
    // Holds the popup's button clicks; the entries keep their own tap subscriptions.
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
