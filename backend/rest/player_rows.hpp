#pragma once
// A player's stored row and its forms in the contract's records; callers hold the database lock.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/rest/service_state.hpp"
#include "contract/profile/profile_records.hpp"
#include "contract/rest/signin_types.hpp"

namespace backend::rest {

struct PlayerRow
{
    std::int64_t Id = 0;
    std::string GlobalId;
    std::string Name;
    std::string Email;
    contract::AccountType AccountType = contract::AccountType::Undefined;
    std::string LanguageCode;
    std::string CountryId;
    std::string City;
    std::string ColorId;
    std::string AvatarId;
    std::string AvatarFrameId;
    std::optional<std::int64_t> WillBeDeletedAt;
};

// ApiError PlayerNotFound when there is no such player.
PlayerRow LoadPlayer(ServiceState& state, std::int64_t id);
contract::PlayerLoginProfileDto LoginProfileOf(const PlayerRow& player);
contract::PlayerProfileDto ProfileOf(ServiceState& state, const PlayerRow& player);
contract::AnotherPlayerProfileDto AnotherProfileOf(ServiceState& state, const PlayerRow& player);
// Lower-cased; ApiError EmptyEmail or InvalidEmail.
std::string NormalisedEmail(const std::string& email);

} // namespace backend::rest
