#pragma once
// The client's own picture of the running game: players, the local player, whose round it is, metropolises, the
// barbarian track and the dice state, fed only by the game commands on the bus. Where a command changes what the
// screens show, a display command follows once the cache is current. One instance serves every game of the
// session; GameInitializeCmd starts a new picture. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/commands/game_commands.hpp"
#include "app/config/config_types.hpp"
#include "engine/core/services/trading_logic_interface.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/events/event.hpp"
#include "platform/events/subscription.hpp"
#include "platform/frame/frame_loop.hpp"
#include "session/client/client_game_service_types.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/game/game_model_commands.hpp"

namespace session {

class IClientGameService
{
  public:
    using DicesThrowStartedCallback = std::function<void(const DicesThrownCmd&)>;
    using DicesThrowCompleteCallback = std::function<void()>;
    using DicesThrownResetCallback = std::function<void(const contract::Guid& throwerId)>;

    virtual ~IClientGameService() = default;

    // A dice result has arrived.
    virtual platform::events::Subscription AddDicesThrowStarted(DicesThrowStartedCallback callback) = 0;
    // The dice animation time after a result is over.
    virtual platform::events::Subscription AddDicesThrowComplete(DicesThrowCompleteCallback callback) = 0;
    // The throw was the reset sum and every raid has been cleared.
    virtual platform::events::Subscription AddDicesThrownReset(DicesThrownResetCallback callback) = 0;

    // The stored records in join order; the screens read the same objects the cache updates.
    virtual const PlayerList& Players() const = 0;
    // The signed-in user's global id; empty while no user with one is stored.
    virtual contract::Guid MyPlayerId() const = 0;
    // None while the local player has not joined.
    virtual PlayerPtr MyPlayer() const = 0;
    virtual PlayerPtr CurrentPlayer() const = 0;
    virtual const MetropolisTable& Metropolises() const = 0;
    virtual bool IsMyPlayerRound() const = 0;
    virtual bool IsPlayerMoveRound() const = 0;
    // In a set-up placement round at once, in a move round only after the dice.
    virtual bool CanPlaceBuilding() const = 0;
    virtual bool CanDoMoveAction() const = 0;
    virtual bool IsDiceRolled() const = 0;
    virtual std::int32_t BarbarianStep() const = 0;
    virtual std::int32_t BarbarianStrength() const = 0;
    virtual std::int32_t RealmStrength() const = 0;

    // Registers on the bus.
    virtual void Initialize() = 0;
    virtual PlayerPtr GetPlayerById(const contract::Guid& playerId) const = 0;
    virtual std::optional<BrimholtGameplay::Models::MetropolisModel>
    GetMetropolisByCultureType(contract::BrimholtCultureType type) const = 0;
    virtual std::optional<BrimholtGameplay::Models::MetropolisModel>
    GetMetropolisByBuildingId(const contract::Guid& buildingId) const = 0;

    // The questions below are about the local player and answer false while he has not joined. The screens ask
    // the culture question with upgradeCostAdditional 1; the card that lowers the price asks it with 0.
    virtual bool CanUpgradeCulture(contract::BrimholtCultureType type, std::int32_t upgradeCostAdditional) const = 0;
    virtual bool HasCity() const = 0;
    virtual bool HasMetropolis() const = 0;
    // Nothing lacking of the type's cost, or an automatic trade could cover what is.
    virtual bool CanBuild(app::config::BuildingType type) const = 0;
    virtual bool CanUpgradeMilitary() const = 0;
    // A further military upgrade would need barracks.
    virtual bool HasBarracksPrediction() const = 0;
};

// What the cache is built from. The game meta data gives every area the cache reads (buildings and costs, ports,
// culture, colours).
struct ClientGameServiceDependencies
{
    std::shared_ptr<app::ICommandsProvider> Commands;
    std::shared_ptr<const IGameMetaDataService> MetaData;
    std::shared_ptr<const ISignedInUserSource> User;
    // Asked whether an automatic trade could cover a building's shortfall.
    std::shared_ptr<BrimholtGameplay::ITradingLogic> Trading;
    // Runs the wait between a throw's start and completion events.
    platform::async::Scheduler* Scheduler = nullptr;
    // An index below the count, for the random colour of a user without one; a seeded generator when empty.
    std::function<std::size_t(std::size_t count)> RandomIndex;
    // The application's quit requests; none in a host without a frame loop.
    platform::frame::FrameLoop* Loop = nullptr;
};

class ClientGameService final : public IClientGameService,
                                public app::ICommandReceiver<app::GameInitializeCmd>,
                                public app::ICommandReceiver<app::GameCompleteCmd>,
                                public app::ICommandReceiver<PlayerJoinGameCmd>,
                                public app::ICommandReceiver<app::PlayerLeaveGameCmd>,
                                public app::ICommandReceiver<PlayerRoundCmd>,
                                public app::ICommandReceiver<DicesThrownCmd>,
                                public app::ICommandReceiver<PlayerResourcesUpdateCmd>,
                                public app::ICommandReceiver<PlayerTradeCmd>,
                                public app::ICommandReceiver<app::PlayerUpgradeMilitaryCmd>,
                                public app::ICommandReceiver<RaidPlacedCmd>,
                                public app::ICommandReceiver<PlayerPlaceRaidCmd>,
                                public app::ICommandReceiver<app::PlayerRemoveRaidManuallyCmd>,
                                public app::ICommandReceiver<app::BarbariansUpdateCmd>,
                                public app::ICommandReceiver<app::BarbariansLoseCmd>,
                                public app::ICommandReceiver<app::BarbariansWinCmd>,
                                public app::ICommandReceiver<app::PlayerVictoryPointsChangedCmd>,
                                public app::ICommandReceiver<app::PortAuthorityChangedCmd>,
                                public app::ICommandReceiver<PlayerCultureUpdatedCmd>,
                                public app::ICommandReceiver<PlayerDevCardAddedCmd>,
                                public app::ICommandReceiver<app::PlayerDevCardRemovedCmd>,
                                public app::ICommandReceiver<PlayerPortAddedCmd>,
                                public app::ICommandReceiver<MetropolisAddedCmd>,
                                public app::ICommandReceiver<app::PlayerSafeHandUpdatedCmd>,
                                public app::ICommandReceiver<BuildingPlacedCmd>,
                                public app::ICommandReceiver<RoadPlacedCmd>,
                                public app::ICommandReceiver<BridgePlacedCmd>,
                                public app::ICommandReceiver<RoadRemovedCmd>
{
  public:
    explicit ClientGameService(ClientGameServiceDependencies dependencies);
    ~ClientGameService() override;
    ClientGameService(const ClientGameService&) = delete;
    ClientGameService& operator=(const ClientGameService&) = delete;

    platform::events::Subscription AddDicesThrowStarted(DicesThrowStartedCallback callback) override;
    platform::events::Subscription AddDicesThrowComplete(DicesThrowCompleteCallback callback) override;
    platform::events::Subscription AddDicesThrownReset(DicesThrownResetCallback callback) override;

    const PlayerList& Players() const override { return players_; }
    contract::Guid MyPlayerId() const override;
    PlayerPtr MyPlayer() const override { return GetPlayerById(MyPlayerId()); }
    PlayerPtr CurrentPlayer() const override { return currentPlayer_; }
    const MetropolisTable& Metropolises() const override { return metropolises_; }
    bool IsMyPlayerRound() const override;
    bool IsPlayerMoveRound() const override { return isPlayerMoveRound_; }
    bool CanPlaceBuilding() const override;
    bool CanDoMoveAction() const override;
    bool IsDiceRolled() const override { return isDiceRolled_; }
    std::int32_t BarbarianStep() const override { return barbarianStep_; }
    std::int32_t BarbarianStrength() const override { return barbarianStrength_; }
    std::int32_t RealmStrength() const override { return realmStrength_; }

    void Initialize() override;
    PlayerPtr GetPlayerById(const contract::Guid& playerId) const override;
    std::optional<BrimholtGameplay::Models::MetropolisModel>
    GetMetropolisByCultureType(contract::BrimholtCultureType type) const override;
    std::optional<BrimholtGameplay::Models::MetropolisModel>
    GetMetropolisByBuildingId(const contract::Guid& buildingId) const override;

    bool CanUpgradeCulture(contract::BrimholtCultureType type, std::int32_t upgradeCostAdditional) const override;
    bool HasCity() const override;
    bool HasMetropolis() const override;
    bool CanBuild(app::config::BuildingType type) const override;
    bool CanUpgradeMilitary() const override;
    bool HasBarracksPrediction() const override;

    // The receiver stays active for the service's life.
    bool IsActiveToReceive() override { return true; }

    void OnCommandReceived(const app::GameInitializeCmd& command) override;
    void OnCommandReceived(const app::GameCompleteCmd& command) override;
    void OnCommandReceived(const PlayerJoinGameCmd& command) override;
    void OnCommandReceived(const app::PlayerLeaveGameCmd& command) override;
    void OnCommandReceived(const PlayerRoundCmd& command) override;
    void OnCommandReceived(const DicesThrownCmd& command) override;
    void OnCommandReceived(const PlayerResourcesUpdateCmd& command) override;
    void OnCommandReceived(const PlayerTradeCmd& command) override;
    void OnCommandReceived(const app::PlayerUpgradeMilitaryCmd& command) override;
    void OnCommandReceived(const RaidPlacedCmd& command) override;
    void OnCommandReceived(const PlayerPlaceRaidCmd& command) override;
    void OnCommandReceived(const app::PlayerRemoveRaidManuallyCmd& command) override;
    void OnCommandReceived(const app::BarbariansUpdateCmd& command) override;
    void OnCommandReceived(const app::BarbariansLoseCmd& command) override;
    void OnCommandReceived(const app::BarbariansWinCmd& command) override;
    void OnCommandReceived(const app::PlayerVictoryPointsChangedCmd& command) override;
    void OnCommandReceived(const app::PortAuthorityChangedCmd& command) override;
    void OnCommandReceived(const PlayerCultureUpdatedCmd& command) override;
    void OnCommandReceived(const PlayerDevCardAddedCmd& command) override;
    void OnCommandReceived(const app::PlayerDevCardRemovedCmd& command) override;
    void OnCommandReceived(const PlayerPortAddedCmd& command) override;
    void OnCommandReceived(const MetropolisAddedCmd& command) override;
    void OnCommandReceived(const app::PlayerSafeHandUpdatedCmd& command) override;
    void OnCommandReceived(const BuildingPlacedCmd& command) override;
    void OnCommandReceived(const RoadPlacedCmd& command) override;
    void OnCommandReceived(const BridgePlacedCmd& command) override;
    void OnCommandReceived(const RoadRemovedCmd& command) override;

  private:
    // The stored player, or none with a warning naming the command.
    PlayerPtr FindPlayer(const contract::Guid& playerId, const char* command) const;
    void UpdateResources(const contract::Guid& playerId,
                         const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& resources,
                         const char* command);
    void UpdateMilitaries(const std::vector<contract::PlayerMilitaryDto>& militaries, const char* command);
    void AssignColor(BrimholtGameplay::Models::GamePlayerModel& joining);
    void StartDiceWait();
    void StopDiceWaits();
    bool HasBuildingOfType(contract::BuildingType buildingType) const;

    template <typename T> void Publish(const T& command) { commands_->PublishCommand(command); }

    std::shared_ptr<app::ICommandsProvider> commands_;
    std::shared_ptr<const IGameMetaDataService> metaData_;
    std::shared_ptr<const ISignedInUserSource> user_;
    std::shared_ptr<BrimholtGameplay::ITradingLogic> trading_;
    platform::async::Scheduler* scheduler_;
    platform::frame::FrameLoop* loop_;
    std::function<std::size_t(std::size_t)> randomIndex_;

    PlayerList players_;
    MetropolisTable metropolises_;
    contract::Guid myUserColorId_;
    PlayerPtr currentPlayer_;
    std::int32_t barbarianStep_ = 0;
    std::int32_t barbarianStrength_ = 0;
    std::int32_t realmStrength_ = 0;
    bool isPlayerMoveRound_ = false;
    bool isDiceRolled_ = false;

    platform::events::Event<const DicesThrownCmd&> dicesThrowStarted_;
    platform::events::Event<> dicesThrowComplete_;
    platform::events::Event<const contract::Guid&> dicesThrownReset_;
    // Dice waits still running; stopped with the service so none outlives it.
    std::vector<platform::async::RoutineHandle> diceWaits_;
    platform::events::Subscription receiving_;
    platform::events::Subscription quitRequest_;
};

} // namespace session
