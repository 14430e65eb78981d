#include "app/commands/command_catalogue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app/bus/commands_provider.hpp"

namespace app {
namespace {

template <typename... Ts> struct TypeList
{
    static constexpr std::size_t size = sizeof...(Ts);
};

using Catalogue = TypeList<
    ApplicationInitializedCmd, ApplicationStartedCmd, StartLoadApplicationCmd, ApplicationLoadingStartedCmd,
    ApplicationLoadingUpdatedCmd, ApplicationLoadingCompletedCmd, ApplicationPauseOccurredMsg, OnLoginSuccessMsg,
    LoginCompletedCmd, ExitGameCmd, ConnectionClosedCmd, PlayerSessionCmd, CancelAccountDeletionCmd,
    DeletePlayerScheduledCmd, InfoCounterRequiredMsg, InfoCounterMsg, AvailableRaidPlacesCmd, PrepareDiceThrowCmd,
    PlayerUpgradeMilitaryCmd, PlayerVictoryPointsChangedCmd, PortAuthorityChangedCmd, PlayerDevCardRemovedCmd,
    DevCardUsedCmd, PlayerDiceSevenRollCmd, PlayerSafeHandUpdatedCmd, PlayerStateAfkCmd, PlayerDisabledCmd,
    BarbariansUpdateCmd, BarbariansWinCmd, BarbariansLoseCmd, PlayerRaidedPlacesCmd, PlayerRemoveRaidManuallyCmd,
    IslandExploredCmd, PlayerLongestRouteChangedCmd, GameLongestRouteChangedCmd, GameInitializeCmd, GameStartedCmd,
    GameStatsCmd, GameCompleteCmd, LogMessageCmd, OperationResultCmd, PlayerRoundUICmd, MyPlayerRoundCompleteUICmd,
    PlayerSafeHandUpdateUICmd, PlayerMilitaryPowerChangedCmd, MyDevCardsUpdatedUICmd, GameHudBlockedUICmd,
    GameHudUnblockedUICmd, UnavailableBuildingsCmd, HexDiceNumberUpdatedUICmd, PlaceImmunityUICmd, PlaceMerchantUICmd,
    PlaceSiegeUICmd, DevCardCanceledUICmd, PlayerRaidSelectConfirmationCmd, DisplayDicesCmd, ActivateMapCmd,
    AutoTradeBackCmd, MapInitedCmd, PlayerLeaveGameCmd, NotEnoughResourcesToBuildCmd, LobbyLoadedCmd,
    LobbyOptionsUpdatedCmd, LobbyPlayersUpdatedCmd, LobbyPlayerLeftCmd, LobbyTimerStartedCmd, LobbyTimerAbortedCmd,
    LobbyListUpdatedCmd, LobbyLeftCmd, ChatMessageReceivedCmd, UnreadCountChangedCmd, OnGetPresetMapsSuccessCmd,
    OnGetPresetMapsFailedCmd, OnGetPlayerMapsSuccessCmd, OnGetPlayerMapsFailedCmd, OnGetAnotherPlayerMapsSuccessCmd,
    OnGetAnotherPlayerMapsFailedCmd, OnGetGameMapDetailsSuccessCmd, OnGetGameMapDetailsFailedCmd,
    OnGetPlayerGamesHistorySuccessCmd, OnGetPlayerGamesHistoryFailedCmd, OnGetAnotherPlayerGamesHistorySuccessCmd,
    OnGetAnotherPlayerGamesHistoryFailedCmd, SaveMapSuccessCmd, UserProfileChangedMsg, UserNameChangedMsg,
    PlayerEmailChangedMsg, PlayerCityChangedMsg, PlayerCountryChangedMsg, PlayerColorChangedMsg, PlayerAvatarChangedMsg,
    PlayerLanguageChangedMsg, PlayerMusicChangedMsg, PlayerSoundChangedMsg, ApplicationLoadingFailedCmd,
    OnLogoutSuccessMsg, LoginFailedCmd, PlayerMilitaryPowerChangedUICmd, PlayerLanguageChangeFailedMsg>;

template <typename... Ts> constexpr bool AllAreCommands(TypeList<Ts...>)
{
    return (std::is_base_of_v<BaseCommand, Ts> && ...);
}
static_assert(AllAreCommands(Catalogue{}));
static_assert(Catalogue::size == 99);
static_assert(!std::is_base_of_v<BaseCommand, ApplicationBackOccurredMsg>);
static_assert(!std::is_base_of_v<BaseCommand, ApplicationFocusOccurredMsg>);
static_assert(std::is_base_of_v<PlayerMilitaryPowerChangedCmd, PlayerMilitaryPowerChangedUICmd>);

struct MilitaryReceiver final : ICommandReceiver<PlayerMilitaryPowerChangedCmd>,
                                ICommandReceiver<PlayerMilitaryPowerChangedUICmd>
{
    void OnCommandReceived(const PlayerMilitaryPowerChangedCmd& c) override
    {
        seen.push_back("game " + std::to_string(c.MilitaryPower));
    }
    void OnCommandReceived(const PlayerMilitaryPowerChangedUICmd& c) override
    {
        seen.push_back("ui " + std::to_string(c.MilitaryPower));
    }
    bool IsActiveToReceive() override { return true; }
    std::vector<std::string> seen;
};

TEST(CommandCatalogue, TheDerivedDisplayRecordReachesOnlyItsOwnReceivers)
{
    CommandsProvider bus;
    MilitaryReceiver receiver;
    const auto subscription = bus.AddReceiver(receiver);
    bus.PublishCommand(PlayerMilitaryPowerChangedUICmd(contract::Guid{}, 3));
    bus.PublishCommand(PlayerMilitaryPowerChangedCmd(contract::Guid{}, 4));
    EXPECT_EQ(receiver.seen, (std::vector<std::string>{"ui 3", "game 4"}));
}

TEST(CommandCatalogue, RecordsCarryWhatTheirPublisherGave)
{
    EXPECT_TRUE(GameHudBlockedUICmd{}.RemovePreviewsNeeded);
    const auto id = contract::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    const GameLongestRouteChangedCmd route(std::nullopt, id);
    EXPECT_FALSE(route.OldLongestRoutePlayerId);
    EXPECT_EQ(route.NewLongestRoutePlayerId, id);
    const InfoCounterMsg counter(5, InfoCounterType::Chat);
    EXPECT_EQ(counter.Counter, 5);
    EXPECT_EQ(static_cast<int>(InfoCounterType::MainMenu),
              static_cast<int>(InfoCounterType::Chat) | static_cast<int>(InfoCounterType::MyGame) |
                  static_cast<int>(InfoCounterType::MyTurn) | static_cast<int>(InfoCounterType::OnlineGame));
}

} // namespace
} // namespace app
