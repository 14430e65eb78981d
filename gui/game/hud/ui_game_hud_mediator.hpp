#pragma once
// The HUD over the board for a whole match. It fills the view from the running game at every showing, follows the
// game's commands (at once, after a pause after the dice, or once the dice animation has ended), opens the popups
// of its buttons and derives the badges, the military trouble and the unraid button. The roll token tells whether
// a roll is being shown; the showing token ends every pending wait when the HUD hides.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/repositories/lobby_repository_interface.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "gui/board/camera/gameplay_focus_controller_interface.hpp"
#include "gui/framework/ui_mediator.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/game/hud/ui_game_hud_view_interface.hpp"
#include "gui/keys/barbarians_raid_popup_key.hpp"
#include "gui/keys/game_hud_key.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/events/subscription_list.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/game/game_controller.hpp"

namespace gui::hud {

struct GameHudServices
{
    std::shared_ptr<session::IGameMetaDataService> metaData;
    std::shared_ptr<session::IGameController> controller;
    std::shared_ptr<session::IClientGameService> game;
    std::shared_ptr<camera::IGameplayFocusController> focus;
    std::shared_ptr<app::repositories::IUserRepository> users;
    std::shared_ptr<app::repositories::ILobbyRepository> lobby;
    // The chat's unread count.
    std::function<std::int32_t()> unreadCount;
    // Whether a popup's row is in the view table; a button whose popup has none only logs.
    std::function<bool(std::type_index)> isRegistered;
    // The picture of a configuration address.
    PictureSource pictureOf;
    platform::async::Scheduler* scheduler = nullptr;
};

class UIGameHudMediator final : public UIMediator<IUIGameHudView, IUIGameHudMediator>,
                                public UICommandReceiver<session::PlayerResourcesUpdateUICmd>,
                                public UICommandReceiver<app::PlayerRoundUICmd>,
                                public UICommandReceiver<app::PlayerMilitaryPowerChangedCmd>,
                                public UICommandReceiver<app::BarbariansUpdateCmd>,
                                public UICommandReceiver<app::PlayerVictoryPointsChangedCmd>,
                                public UICommandReceiver<app::BarbariansLoseCmd>,
                                public UICommandReceiver<app::BarbariansWinCmd>,
                                public UICommandReceiver<app::MyDevCardsUpdatedUICmd>,
                                public UICommandReceiver<app::GameHudBlockedUICmd>,
                                public UICommandReceiver<app::GameHudUnblockedUICmd>,
                                public UICommandReceiver<app::NotEnoughResourcesToBuildCmd>,
                                public UICommandReceiver<app::PlayerDiceSevenRollCmd>,
                                public UICommandReceiver<app::PrepareDiceThrowCmd>,
                                public UICommandReceiver<app::PlayerSafeHandUpdatedCmd>,
                                public UICommandReceiver<app::UnreadCountChangedCmd>,
                                public UICommandReceiver<app::DisplayDicesCmd>,
                                public UICommandReceiver<app::GameLongestRouteChangedCmd>,
                                public UICommandReceiver<app::PlayerStateAfkCmd>,
                                public UICommandReceiver<app::PortAuthorityChangedCmd>
{
  public:
    UIGameHudMediator(MediatorContext context, GameHudServices services);
    ~UIGameHudMediator() override;

    UIViewGroup Group() const override { return UIViewGroup::TopPanel; }
    bool IsStacked() const override { return false; }
    void Back() override { OnSettingsPressed(); }

    // A roll is being shown.
    bool IsRollShown() const { return rollSource_ && !rollToken_.IsCancellationRequested(); }
    bool IsDicesThrown() const { return !IsRollShown(); }
    bool IsRoundDicesThrown() const;

    void OnCommandReceived(const session::PlayerResourcesUpdateUICmd& command) override;
    void OnCommandReceived(const app::PlayerRoundUICmd& command) override;
    void OnCommandReceived(const app::PlayerMilitaryPowerChangedCmd& command) override;
    void OnCommandReceived(const app::BarbariansUpdateCmd& command) override;
    void OnCommandReceived(const app::PlayerVictoryPointsChangedCmd& command) override;
    void OnCommandReceived(const app::BarbariansLoseCmd& command) override;
    void OnCommandReceived(const app::BarbariansWinCmd& command) override;
    void OnCommandReceived(const app::MyDevCardsUpdatedUICmd& command) override;
    void OnCommandReceived(const app::GameHudBlockedUICmd& command) override;
    void OnCommandReceived(const app::GameHudUnblockedUICmd& command) override;
    void OnCommandReceived(const app::NotEnoughResourcesToBuildCmd& command) override;
    void OnCommandReceived(const app::PlayerDiceSevenRollCmd& command) override;
    void OnCommandReceived(const app::PrepareDiceThrowCmd& command) override;
    void OnCommandReceived(const app::PlayerSafeHandUpdatedCmd& command) override;
    void OnCommandReceived(const app::UnreadCountChangedCmd& command) override;
    void OnCommandReceived(const app::DisplayDicesCmd& command) override;
    void OnCommandReceived(const app::GameLongestRouteChangedCmd& command) override;
    void OnCommandReceived(const app::PlayerStateAfkCmd& command) override;
    void OnCommandReceived(const app::PortAuthorityChangedCmd& command) override;

  protected:
    void Initialize() override;
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    using Effect = std::function<void()>;

    void OnPressed(HudButton button);
    void OnSettingsPressed();
    void OnRoundComplete();
    template <class Key> void Open(typename Key::PayloadType payload, ViewCallback onComplete = {});
    template <class Key> void OpenGated(typename Key::PayloadType payload = {});

    void CreateDicesThrowToken();
    void CancelDicesThrowToken();
    void OnDicesThrown(const session::DicesThrownCmd& command);
    void OnDiceThrownReset(const contract::Guid& throwerId);

    // Runs the effect after the pause after the dice, or once the roll shown at the call has ended; a hide of the
    // HUD meanwhile drops it.
    void AfterPause(Effect effect);
    void AfterRoll(Effect effect);
    platform::async::Routine PauseThen(Effect effect, platform::async::CancellationToken showing);
    platform::async::Routine RollEndThen(Effect effect, platform::async::CancellationToken roll,
                                         platform::async::CancellationToken showing);
    platform::async::Routine ShowRoll(session::DicesThrownCmd command, platform::async::CancellationToken roll,
                                      std::uint64_t rollNumber, platform::async::CancellationToken showing);
    void Start(platform::async::Routine routine);
    void Run(const char* what, const Effect& effect) const;

    void ShowBarbarianResult(std::int32_t realmStrength, std::int32_t barbariansStrength, BarbariansRaidResult result);
    void SetupBuildBadge();
    void SetupCultureUpgrade();
    void SetupMilitaryUpgrade();
    void SetupMilitaryTrouble();
    void UpdateUnraidButton(const session::PlayerPtr& player);
    std::int32_t HasPlayerRaidedPlaces(const BrimholtGameplay::Models::GamePlayerModel& player) const;
    platform::ui::SpriteId Picture(const std::string& address) const;
    std::optional<platform::ui::SpriteId> AchievementIcon(const char* id) const;

    GameHudServices services_;
    std::optional<platform::async::CancellationTokenSource> rollSource_;
    platform::async::CancellationToken rollToken_;
    // Counts the throws, so that a roll ends only its own throw's token.
    std::uint64_t rollNumber_ = 0;
    // My Dice press hid the last throw's log; a roll ending before my throw comes must not bring it back, or the HUD
    // looks at rest while my own roll is about to start.
    bool myThrowAwaited_ = false;
    std::optional<platform::async::CancellationTokenSource> showingSource_;
    std::vector<platform::async::RoutineHandle> routines_;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui::hud
