#pragma once

#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/rules/dev_cards/dev_cards_deck.hpp"

#include <map>
#include <memory>
#include <vector>

namespace contract {
struct BrimholtConfigDto;
}

namespace BrimholtGameplay::Core {
class IEventBrimholtService;
class IBrimholtConfigService;
class IBrimholtLogger;
} // namespace BrimholtGameplay::Core

namespace BrimholtGameplay {

class IRandomLogic;
class IPlayersLogic;
class IBuildingLogic;
class DevCardAction;

// The three decks, dealing into hands (at most 5 cards from a random draw), the play of a card from a
// hand, and the questions the building and resource rules ask about pending card effects.
class DevCardLogic final : public IDevCardLogic
{
  public:
    static constexpr std::size_t MaxCardsInHand = 5;

    DevCardLogic();
    ~DevCardLogic() override;

    void Initialize(Core::IBrimholtLogicProvider& provider) override;

    // Plays the current move player's card; the card's check runs first and a refused card stays.
    StatePtr UseDevCard(StatePtr state, const Guid& playerId, const Guid& devCardId, const Payload& payload) override;
    StatePtr AddRandomCardToPlayer(StatePtr state, Models::GamePlayerModel& player) override;
    StatePtr AddRandomCultureCardToPlayer(StatePtr state, Models::GamePlayerModel& player,
                                          BrimholtCultureType cultureType) override;
    StatePtr AddDevCard(StatePtr state, Models::GamePlayerModel& player,
                        const Models::DevCards::DevCardModel& card) override;
    bool HasFreeRoad(StatePtr state, const Guid& playerId) override;
    StatePtr BuildingAdded(StatePtr state, BuildingType buildingType, const Guid& playerId) override;
    bool IsWaitRoad(const Models::GamePlayerModel& player) override;
    std::optional<ResourceConfigAmountList> GetResourcesForBuilding(BuildingType buildingType,
                                                                    const Models::GamePlayerModel& player) override;

    const DevCardsDeck& Deck(BrimholtCultureType cultureType) const { return _decks.at(cultureType); }

  private:
    StatePtr DealFrom(StatePtr state, Models::GamePlayerModel& player, BrimholtCultureType cultureType);
    StatePtr UseDevCard(StatePtr state, Models::GamePlayerModel& player, const Guid& devCardId,
                        const Guid& devCardConfigId, const Payload& payload);

    Core::IBrimholtLogicProvider* provider_ = nullptr;
    std::shared_ptr<IRandomLogic> random_;
    std::shared_ptr<Core::IBrimholtConfigService> configService_;
    std::shared_ptr<IPlayersLogic> players_;
    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<Core::IBrimholtLogger> logger_;
    std::shared_ptr<IBuildingLogic> building_;
    const contract::BrimholtConfigDto* _config = nullptr;
    std::map<BrimholtCultureType, DevCardsDeck> _decks;
    std::vector<BrimholtCultureType> _cultureTypes;
    std::unique_ptr<DevCardAction> _devCardAction;
};

} // namespace BrimholtGameplay
