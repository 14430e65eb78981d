#pragma once
// What the client game cache names besides its interface: the game constants it compares against, the table types
// it hands out and the narrow view of the signed-in user it reads. The display records it publishes are in the
// catalogue of records with rules-engine models (session/game/game_model_commands.hpp).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/storage/user_models.hpp"
#include "contract/enums/brimholt_culture_type.hpp"
#include "engine/core/models/models.hpp"
#include "session/game/game_model_commands.hpp"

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

} // namespace session
