#pragma once
// One seat of the lobby players page: locked (beyond the lobby's seats), open (its add button offers a bot or an
// invite) or taken (the player's chip, name and ready mark; tapping it offers the player's actions).
#include <functional>
#include <memory>

#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"
#include "platform/events/subscription.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class UIGameLobbyPlayerView final : public platform::ui::Cloneable<UIGameLobbyPlayerView>
{
  public:
    using SlotAction = std::function<void(UIGameLobbyPlayerView&)>;

    platform::ui::NodeRef avatar;      // an object with a UIAvatarView and a button
    platform::ui::NodeRef lockedPanel; // shown while locked
    platform::ui::NodeRef addPanel;    // shown while open, with a button
    platform::ui::NodeRef readyMark;   // on the chip, shown while ready
    bool isLeftTooltip = false;        // its tooltips open towards the left

    const std::shared_ptr<UIGamePlayerAvatarModel>& Player() const { return player_; }
    void SetCallbacks(SlotAction onAdd, SlotAction onAvatar);
    void SetPlayer(std::shared_ptr<UIGamePlayerAvatarModel> player, bool ready);
    void SetLocked();
    void SetUnlocked();
    bool IsLocked() const;
    bool IsReadyShown() const;

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    void ShowOnly(const platform::ui::NodeRef& shown);

    // A copy of the slot starts without its buttons' handlers.
    struct Clicks
    {
        Clicks() = default;
        Clicks(const Clicks&) {}
        Clicks& operator=(const Clicks&) { return *this; }
        platform::events::Subscription add, avatar;
    };

    std::shared_ptr<UIGamePlayerAvatarModel> player_;
    SlotAction onAdd_, onAvatar_;
    Clicks clicks_;
};

} // namespace gui
