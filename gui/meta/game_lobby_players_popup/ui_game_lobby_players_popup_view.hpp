/*
 * Declares what the lobby players page's view offers its owner and the concrete view behind it.
 * User actions leave through events returned by reference: nine carry no argument and two carry a
 * player's id. State comes in through the setup, update, map and timer calls. Ownership is never
 * passed along with a call; it is worked out by comparing the two ids held in the view, joined
 * with the custom flag where that matters. A clone starts blank, so the live instance needs its
 * own setup and subscriptions.
 */
#pragma once
// The lobby players page's view: the map's preview and name, the options' summary, nine seats, the invite code with
// its share button, the chat button with the unread badge, and the navigation (ready, start or cancel, the
// waiting note, the own ready note and the countdown). The owner of a custom lobby also gets the settings and map
// tabs, the add tooltip of an open seat and the info tooltip of another player's seat.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contract/game/player_records.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "engine/core/models/models.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/game_lobby_players_popup/game_lobby_players_popup_types.hpp"
#include "gui/meta/game_lobby_players_popup/ui_game_lobby_player_view.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

// The virtual base lets a view that also inherits IUIFullScreenPopupView virtually by another path
// hold one shared copy of it instead of an ambiguous pair.
class IUIGameLobbyPlayersPopupView : public virtual IUIFullScreenPopupView
{
  public:
    using Event = platform::events::Event<>;
    using PlayerEvent = platform::events::Event<const contract::Guid&>;

    virtual Event& ShareGameLink() = 0;
    virtual Event& GameStart() = 0;
    virtual Event& GameCancel() = 0;
    virtual Event& GameReady() = 0;
    virtual Event& OpenChat() = 0;
    virtual Event& AddBotToGame() = 0;
    virtual Event& SendGameToChat() = 0;
    virtual Event& GoToGameSettingsPage() = 0;
    virtual Event& GoToSelectMapPage() = 0;
    // The id arrives by reference, so a handler that needs it after the call returns has to copy
    // it.
    virtual PlayerEvent& KickPlayer() = 0;
    virtual PlayerEvent& PlayerAddToFriends() = 0;

    virtual void SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second) = 0;
    // Both ids have the same type, so a swapped pair still compiles, and an equality test for
    // ownership would not reveal the swap.
    virtual void Setup(const contract::Guid& ownerId, const contract::Guid& myPlayerId, bool isLobbyCustom,
                       const BrimholtGameplay::Models::MapModel* map) = 0;
    virtual void SetupOptions(const contract::GameOptionsDto& options, contract::GameMode mode) = 0;
    virtual void UpdatePlayers(const std::vector<contract::LobbyPlayerInfoDto>& players) = 0;
    virtual void UpdateMap(const BrimholtGameplay::Models::MapModel& map) = 0;
    virtual void StartTimer(std::int32_t secondsRemaining) = 0;
    virtual void StopTimer() = 0;
    virtual void UpdateChatCounter(std::int32_t count) = 0;
    virtual void SetupMap(const BrimholtGameplay::Models::MapModel& map) = 0;
    // Shown by the share button; empty hides both.
    virtual void SetInviteCode(const std::string& code) = 0;
};

class UIGameLobbyPlayersPopupView final : public UIFullScreenPopupView, public virtual IUIGameLobbyPlayersPopupView
{
  public:
    static constexpr std::int32_t MinPlayersCountToStart = 2;
    static constexpr std::size_t SlotCount = 9; // the largest map's seats
    // A seat's picture from its avatar id and whether a computer player holds it.
    using AvatarSource = std::function<platform::ui::SpriteId(const contract::Guid&, bool isBot)>;

    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Copies only the base. The members declared here begin from their defaults, so a clone has no
    // subscribers, no options, no avatar source and no started timer, whatever was set on the
    // object it came from.
    UIGameLobbyPlayersPopupView(const UIGameLobbyPlayersPopupView& other) : UIFullScreenPopupView(other) {}

    // The accessors fix the meaning of the slots in events_, from 0 for sharing to 8 for the map
    // page; code that raises an event by index has to keep to this order.
    Event& ShareGameLink() override { return events_[0]; }
    Event& GameStart() override { return events_[1]; }
    Event& GameCancel() override { return events_[2]; }
    Event& GameReady() override { return events_[3]; }
    Event& OpenChat() override { return events_[4]; }
    Event& AddBotToGame() override { return events_[5]; }
    Event& SendGameToChat() override { return events_[6]; }
    Event& GoToGameSettingsPage() override { return events_[7]; }
    Event& GoToSelectMapPage() override { return events_[8]; }
    PlayerEvent& KickPlayer() override { return kick_; }
    PlayerEvent& PlayerAddToFriends() override { return addFriend_; }

    void SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second) override;
    void Setup(const contract::Guid& ownerId, const contract::Guid& myPlayerId, bool isLobbyCustom,
               const BrimholtGameplay::Models::MapModel* map) override;
    void SetupOptions(const contract::GameOptionsDto& options, contract::GameMode mode) override;
    void UpdatePlayers(const std::vector<contract::LobbyPlayerInfoDto>& players) override;
    void UpdateMap(const BrimholtGameplay::Models::MapModel& map) override;
    void StartTimer(std::int32_t secondsRemaining) override;
    void StopTimer() override;
    void UpdateChatCounter(std::int32_t count) override;
    void SetupMap(const BrimholtGameplay::Models::MapModel& map) override;
    void SetInviteCode(const std::string& code) override;

    // Set this on the live instance, not on the template, because the copy constructor leaves it
    // behind. An empty std::function throws when called.
    void SetAvatarSource(AvatarSource avatars) { avatars_ = std::move(avatars); }
    UIGameLobbyPlayerView& Slot(std::size_t index) const;
    // False only for the owner of a custom lobby. A guest in a custom lobby gets true, and so does
    // the owner of a lobby that is not custom. It is also true before Setup, since isLobbyCustom_
    // starts false.
    bool IsNotMyCustomGame() const { return myPlayerId_ != lobbyOwnerId_ || !isLobbyCustom_; }
    bool IsTimerStarted() const { return isTimerStarted_; }

    void Initialize() override;
    void OnShowCompleted() override;
    void OnHideStarted() override;
    const WidgetIds<GameLobbyPlayersWidget>& Parts() const
    {
        // The owning node must carry the WidgetIds component, as the lookup's result is
        // dereferenced directly.
        return *Owner().GetComponent<WidgetIds<GameLobbyPlayersWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIGameLobbyPlayersPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    // Ignores isLobbyCustom_, so unlike IsNotMyCustomGame it treats the owner of any kind of lobby
    // alike.
    bool IsOwner() const { return myPlayerId_ == lobbyOwnerId_; }
    void HideNavigation();
    void ShowWaitingOrStart();
    void LockSlots();
    void HideTooltips();
    void ShowTooltip(GameLobbyPlayersWidget tooltip, UIGameLobbyPlayerView& holder);
    void OnAddPressed(UIGameLobbyPlayerView& slot);
    void OnAvatarPressed(UIGameLobbyPlayerView& slot);

    // One element for each index used by the accessors above; another event without arguments
    // needs a larger array as well as an accessor.
    Event events_[9];
    PlayerEvent kick_, addFriend_;
    AvatarSource avatars_;
    std::optional<contract::GameOptionsDto> gameOptions_;
    contract::Guid myPlayerId_, lobbyOwnerId_, infoPlayerId_;
    bool isLobbyCustom_ = false;
    bool isTimerStarted_ = false;
    std::int32_t playersCount_ = 0;
    platform::events::SubscriptionList handlers_;
    // Held outside handlers_, so this one subscription can be replaced without clearing the rest.
    platform::events::Subscription timerEnd_;
};

} // namespace gui
