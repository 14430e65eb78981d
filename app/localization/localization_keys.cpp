#include "app/localization/localization_keys.hpp"

namespace app {

const std::map<std::int32_t, std::string>& LocalizationKeys::Errors()
{
    static const std::map<std::int32_t, std::string> errors = {
        {1, "NotFound"},
        {2, "Failure"},
        {3, "Conflict"},
        {4, "OperationNotAllowed"},
        {5, "OperationNotAllowedWhenActiveLiveGameExist"},
        {50, "LobbyNotFound"},
        {51, "UnableToCreateLobby"},
        {52, "LobbyIsFull"},
        {53, "InvalidLobbyJoinOptions"},
        {54, "PlayerActiveLobbyConflict"},
        {55, "PlayerAlreadyInTheLobby"},
        {56, "LobbyOwnershipError"},
        {57, "InvalidLobbyGameOptions"},
        {58, "LobbyPlayerNotFound"},
        {59, "NotAllPlayersReadyYet"},
        {60, "AtLeast2PlayersRequiredForGame"},
        {200, "GameNotFound"},
    };
    return errors;
}

std::optional<std::string> LocalizationKeys::ErrorKey(std::int32_t operationErrorType)
{
    const auto& errors = Errors();
    auto it = errors.find(operationErrorType);
    if (it == errors.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace app
