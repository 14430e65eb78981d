#pragma once
// A local player without a screen: it hears the bus commands the screens would hear and answers through the game
// controller as a simple player would: place a set-up village or city where offered with its road, throw the dice
// on its turn, discard half the hand after its own seven, build a city, a village or a road while the engine offers
// one and the hand pays for it (trading three spare cards with the bank towards a city), and end the turn. It acts at
// most once per frame (Act), never inside the delivery of a command.
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/commands/game_commands.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_model_commands.hpp"

namespace session {

struct ScriptedPlayerConfig
{
    using Cost = std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>;

    // The ids and costs of the rules' village, city and road.
    static ScriptedPlayerConfig FromRules(const contract::BuildingPlacingsConfigDto& buildings);

    contract::Guid VillageConfigId;
    contract::Guid CityConfigId;
    // What each costs; the engine offers places whatever the hand holds, so the player checks its hand first.
    Cost VillageCost, CityCost, RoadCost;
    // Roads built per turn at most, so the player also saves for buildings.
    int RoadsPerTurn = 1;
    // Actions per turn at most; a refused offer could otherwise repeat for ever.
    int ActionsPerTurn = 8;
    // Bank trades per turn at most (three cards for one), made towards a city the hand cannot pay: without them a
    // player whose corners touch no ore would never build one.
    int TradesPerTurn = 2;
};

class ScriptedLocalPlayer final : public app::ICommandReceiver<PlayerRoundCmd>,
                                  public app::ICommandReceiver<AvailableHousesCmd>,
                                  public app::ICommandReceiver<AvailableRoadsAndBridgesCmd>,
                                  public app::ICommandReceiver<AvailableBuildingsCmd>,
                                  public app::ICommandReceiver<DicesThrownCmd>,
                                  public app::ICommandReceiver<PlayerResourcesUpdateCmd>,
                                  public app::ICommandReceiver<app::PlayerDiceSevenRollCmd>,
                                  public app::ICommandReceiver<app::GameCompleteCmd>
{
  public:
    ScriptedLocalPlayer(app::ICommandsProvider& commands, IGameController& controller, contract::Guid myPlayerId,
                        ScriptedPlayerConfig config, std::uint32_t seed);
    ~ScriptedLocalPlayer() override;

    // One step of the player, called once per frame.
    void Act();

    int ActionsTaken() const { return actionsTaken_; }

    void OnCommandReceived(const PlayerRoundCmd& command) override;
    void OnCommandReceived(const AvailableHousesCmd& command) override;
    void OnCommandReceived(const AvailableRoadsAndBridgesCmd& command) override;
    void OnCommandReceived(const AvailableBuildingsCmd& command) override;
    void OnCommandReceived(const DicesThrownCmd& command) override;
    void OnCommandReceived(const PlayerResourcesUpdateCmd& command) override;
    void OnCommandReceived(const app::PlayerDiceSevenRollCmd& command) override;
    void OnCommandReceived(const app::GameCompleteCmd& command) override;
    bool IsActiveToReceive() override { return !gameComplete_; }

  private:
    bool MyRound() const { return current_ == myPlayerId_; }
    void EndTurn();
    bool Affords(const ScriptedPlayerConfig::Cost& cost) const;
    std::int32_t Held(const contract::Guid& resource) const;
    // Three cards of a resource the cost can spare for one it lacks; false when the hand has no such surplus.
    bool TradeTowards(const ScriptedPlayerConfig::Cost& cost);
    template <class T> const T& Pick(const std::vector<T>& options)
    {
        return options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(random_)];
    }

    app::ICommandsProvider& commands_;
    platform::events::Subscription receiving_;
    IGameController& controller_;
    contract::Guid myPlayerId_;
    ScriptedPlayerConfig config_;
    std::mt19937 random_;

    contract::Guid current_;
    contract::RoundType round_{};
    bool diceRequested_ = false;
    bool diceThrown_ = false;
    bool discardAsked_ = false;
    bool turnEnded_ = false;
    bool gameComplete_ = false;
    int roadsThisTurn_ = 0;
    int tradesThisTurn_ = 0;
    int actionsThisTurn_ = 0;
    int idleFrames_ = 0;
    int actionsTaken_ = 0;
    std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> hand_;
    std::optional<AvailableHousesCmd> houses_;
    std::optional<AvailableRoadsAndBridgesCmd> setupRoads_;
    std::optional<AvailableRoadsAndBridgesCmd> lastSetupRoads_;
    std::optional<AvailableBuildingsCmd> offer_;
};

} // namespace session
