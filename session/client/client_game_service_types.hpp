#pragma once
// What the client game cache names besides its interface: the game constants it compares against, the table types
// it hands out, the display records it publishes that carry rules-engine models, and the narrow view of the
// signed-in user it reads.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/bus/base_command.hpp"
#include "app/storage/user_models.hpp"
#include "contract/enums/brimholt_culture_type.hpp"
#include "engine/core/models/models.hpp"

namespace session {

// Fixed game constants, the same values the game meta data answers.
inline constexpr std::int32_t ResetDicesValue = 7;
// The time between a throw's start and its completion events, in frame time.
inline constexpr std::int32_t DicesRollTimeInMilliseconds = 2000;

using PlayerPtr = std::shared_ptr<BrimholtGameplay::Models::GamePlayerModel>;
using PlayerList = std::vector<PlayerPtr>;
// One entry per culture track that has a metropolis, in the order the tracks first got one.
using MetropolisTable =
    std::vector<std::pair<contract::BrimholtCultureType, BrimholtGameplay::Models::MetropolisModel>>;

// The stored signed-in user, as far as the cache reads it (its global id and chosen colour). The user repository
// of the sign-in domain answers it; none before a user is stored.
class ISignedInUserSource
{
  public:
    virtual ~ISignedInUserSource() = default;
    virtual std::shared_ptr<const app::UserProfileModel> GetUser() const = 0;
};

struct PlayerResourcesUpdateUICmd : app::BaseCommand
{
    PlayerResourcesUpdateUICmd(contract::Guid playerId,
                               std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> addedResources)
        : PlayerId(playerId), AddedResources(std::move(addedResources))
    {
    }
    contract::Guid PlayerId;
    std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> AddedResources;
};

struct PlayerPlaceRaidCmd : app::BaseCommand
{
    explicit PlayerPlaceRaidCmd(BrimholtGameplay::Models::RaidModel raid) : Raid(std::move(raid)) {}
    BrimholtGameplay::Models::RaidModel Raid;
};

struct PlayerRemoveRaidCmd : app::BaseCommand
{
    explicit PlayerRemoveRaidCmd(BrimholtGameplay::Models::RaidModel raid) : Raid(std::move(raid)) {}
    BrimholtGameplay::Models::RaidModel Raid;
};

// The building is the cached piece itself (already turned into a village) or the one read from a card's payload.
struct RazeCityCmd : app::BaseCommand
{
    RazeCityCmd(std::shared_ptr<BrimholtGameplay::Models::BuildingModel> building, PlayerPtr player)
        : BuildingModel(std::move(building)), Player(std::move(player))
    {
    }
    std::shared_ptr<BrimholtGameplay::Models::BuildingModel> BuildingModel;
    PlayerPtr Player;
};

} // namespace session
