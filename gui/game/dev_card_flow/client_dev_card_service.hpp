#pragma once
// The client side of playing a development card. A card picked in the hand runs its kind's flow (a picker, a
// board choice or a check the client can see) that ends in one card use sent to the game with the choice as its
// payload; kinds without a flow are sent at once. The game's use report takes the card out of the player's cached
// hand and, on my client, runs the kind's reaction: a banner, a lasting modifier in my cached record, a board
// change passed on. The modifiers end on the placements, cancels and round changes that close their effect.
//
// Each flow keeps the card it was started for: a new pick ends the earlier flow, closes its picker and drops its
// late answers. Use reports come from other players and are read through ReadReportedPayload. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/commands/game_commands.hpp"
#include "app/repositories/lobby_repository_interface.hpp"
#include "app/views/view_service.hpp"
#include "engine/core/host/brimholt_json_serializer.hpp"
#include "platform/events/subscription.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_map_service.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/client/ui_game_screen_mediator_interface.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_model_commands.hpp"

namespace session {

class IClientDevCardService : public IClientDevCardPlacement
{
  public:
    // Fills the kinds' tables and registers on the bus; the meta data must be initialised first.
    virtual void Initialize() = 0;
    // Starts playing one of my cards; a card whose configuration is unknown is ignored.
    virtual void UseDevCard(const BrimholtGameplay::Models::DevCardModel& devCard) = 0;
    // My first modifier of the kind, or none.
    virtual std::shared_ptr<BrimholtGameplay::Models::DevCardModifier>
    GetDevCardModifier(contract::DevCardActionType type) const = 0;
};

struct ClientDevCardServiceDependencies
{
    std::shared_ptr<IClientGameService> Game;
    std::shared_ptr<app::views::IViewService> Views;
    std::shared_ptr<const IGameMetaDataService> Meta;
    std::shared_ptr<IGameController> Controller;
    std::shared_ptr<IGameMapService> Map;
    std::shared_ptr<app::ICommandsProvider> Commands;
    std::shared_ptr<const BrimholtGameplay::Core::IBrimholtJsonSerializer> Json;
    std::shared_ptr<const app::repositories::ILobbyRepository> Lobby;
};

class ClientDevCardService final : public IClientDevCardService,
                                   public app::ICommandReceiver<app::DevCardUsedCmd>,
                                   public app::ICommandReceiver<BuildingPlacedCmd>,
                                   public app::ICommandReceiver<RoadPlacedCmd>,
                                   public app::ICommandReceiver<BridgePlacedCmd>,
                                   public app::ICommandReceiver<app::DevCardCanceledUICmd>,
                                   public app::ICommandReceiver<app::PlayerRoundUICmd>
{
  public:
    explicit ClientDevCardService(ClientDevCardServiceDependencies dependencies);
    ~ClientDevCardService() override;
    ClientDevCardService(const ClientDevCardService&) = delete;
    ClientDevCardService& operator=(const ClientDevCardService&) = delete;

    void Initialize() override;
    void UseDevCard(const BrimholtGameplay::Models::DevCardModel& devCard) override;
    bool CanTradeForBuild(contract::BuildingType type) const override;
    std::shared_ptr<BrimholtGameplay::Models::DevCardModifier>
    GetDevCardModifier(contract::DevCardActionType type) const override;
    bool PlaceBuilding(const UIBuildingModel& building) override;

    void OnCommandReceived(const app::DevCardUsedCmd& command) override;
    void OnCommandReceived(const BuildingPlacedCmd& command) override;
    void OnCommandReceived(const RoadPlacedCmd& command) override;
    void OnCommandReceived(const BridgePlacedCmd& command) override;
    void OnCommandReceived(const app::DevCardCanceledUICmd& command) override;
    void OnCommandReceived(const app::PlayerRoundUICmd& command) override;
    bool IsActiveToReceive() override { return true; }

    // What a flow's step needs: the card it was started for, and whether it is still the running flow.
    struct Flow
    {
        BrimholtGameplay::Models::DevCardModel Card;
        std::uint64_t Id = 0;
    };

  private:
    using FlowStep = void (ClientDevCardService::*)(const Flow&);
    using Reaction = void (ClientDevCardService::*)(const app::DevCardUsedCmd&);

    void FillTables();
    bool HasDevCardModifier(contract::DevCardActionType type) const;
    void AddDevCardModifier(std::shared_ptr<BrimholtGameplay::Models::DevCardModifier> modifier);
    void RemoveDevCardModifier(contract::DevCardActionType type);
    void ShowDevCardsView();
    void OnRoadOrBridgePlaced();
    void EndRunningFlow();
    bool IsRunning(const Flow& flow) const { return flow.Id == flowId_; }
    // The step runs only while its flow is the running one; a later pick drops it.
    template <class Step> auto While(const Flow& flow, Step step);
    // Opens a picker of the running flow; a later pick closes it.
    template <class Key> void OpenPicker(typename Key::PayloadType model);
    template <class Key> void ClosePicker(std::function<void()> then = {});
    template <class T> void Send(const Flow& flow, const T& payload);
    void SendEmpty(const BrimholtGameplay::Models::DevCardModel& card);
    std::shared_ptr<IUIGameScreenMediator> GameScreen() const;
    std::vector<PlayerPtr> RicherPlayersThanMe() const;
    std::vector<contract::Guid> SiegeTargets(const BrimholtGameplay::Models::GamePlayerModel& player) const;

    // The flows and reactions, one pair per card kind.
    void UseCommercialHarbor(const Flow& flow);
    void UseMasterMerchant(const Flow& flow);
    void OnPlayerSelectedMasterMerchant(const Flow& flow, const contract::Guid& playerId);
    void UseMerchant(const Flow& flow);
    void MerchantUsed(const app::DevCardUsedCmd& command);
    void UseMerchantFleet(const Flow& flow);
    void MerchantFleetUsed(const app::DevCardUsedCmd& command);
    void UseResourceMonopoly(const Flow& flow);
    void UseCommodityMonopoly(const Flow& flow);
    void MonopolyUsed(const app::DevCardUsedCmd& command);
    void UseAlchemist(const Flow& flow);
    void AlchemistRoundStart();
    void UseCrane(const Flow& flow);
    void CraneUsed(const app::DevCardUsedCmd& command);
    void UseInventor(const Flow& flow);
    void InventorUsed(const app::DevCardUsedCmd& command);
    void UseMedicine(const Flow& flow);
    void MedicineUsed(const app::DevCardUsedCmd& command);
    void RoadUsed(const app::DevCardUsedCmd& command);
    void UseSiege(const Flow& flow);
    void SiegeUsed(const app::DevCardUsedCmd& command);
    void UseBishop(const Flow& flow);
    void BishopUsed(const app::DevCardUsedCmd& command);
    void UseDeserter(const Flow& flow);
    void UseVandal(const Flow& flow);
    void UseDiplomat(const Flow& flow);
    void DiplomatUsed(const app::DevCardUsedCmd& command);
    void UseRaze(const Flow& flow);
    void RazeUsed(const app::DevCardUsedCmd& command);
    void UseSpy(const Flow& flow);
    void OnPlayerSelectedSpy(const Flow& flow, const contract::Guid& playerId);
    void UsePlenty(const Flow& flow);

    ClientDevCardServiceDependencies d_;
    std::map<contract::DevCardActionType, FlowStep> devCardDelegates_;
    std::map<contract::DevCardActionType, Reaction> devCardUsedDelegates_;
    std::optional<BrimholtGameplay::Models::DevCardModel> currentDevCard_;
    std::uint64_t flowId_ = 0;
    std::function<void()> closeOpenPicker_; // the running flow's open picker
    std::optional<Flow> razeFlow_;          // the flow whose city pick PlaceBuilding waits for
    // The screen given the running flow's choice on the board; a later pick closes that choice.
    std::weak_ptr<IUIGameScreenMediator> boardChoice_;
    contract::Guid alchemistConfigId_;
    platform::events::Subscription receiving_;
};

} // namespace session
