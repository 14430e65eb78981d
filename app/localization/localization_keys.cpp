/*
 * Maps hub operation error kinds to string keys through one constant table, which ErrorKey
 * searches. The keys are written out by hand, so renaming an enumerator does not change its key,
 * and a new kind has none until it is added to the table.
 */
#include "app/localization/localization_keys.hpp"

namespace app {

const std::map<contract::OperationErrorType, std::string>& LocalizationKeys::Errors()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and no other static initializer can meet an unbuilt map.
    static const std::map<contract::OperationErrorType, std::string> errors = {
        {contract::OperationErrorType::NotFound, "NotFound"},
        {contract::OperationErrorType::Failure, "Failure"},
        {contract::OperationErrorType::Conflict, "Conflict"},
        {contract::OperationErrorType::OperationNotAllowed, "OperationNotAllowed"},
        {contract::OperationErrorType::OperationNotAllowedWhenActiveLiveGameExist,
         "OperationNotAllowedWhenActiveLiveGameExist"},
        {contract::OperationErrorType::LobbyNotFound, "LobbyNotFound"},
        {contract::OperationErrorType::UnableToCreateLobby, "UnableToCreateLobby"},
        {contract::OperationErrorType::LobbyIsFull, "LobbyIsFull"},
        {contract::OperationErrorType::InvalidLobbyJoinOptions, "InvalidLobbyJoinOptions"},
        {contract::OperationErrorType::PlayerActiveLobbyConflict, "PlayerActiveLobbyConflict"},
        {contract::OperationErrorType::PlayerAlreadyInTheLobby, "PlayerAlreadyInTheLobby"},
        {contract::OperationErrorType::LobbyOwnershipError, "LobbyOwnershipError"},
        {contract::OperationErrorType::InvalidLobbyGameOptions, "InvalidLobbyGameOptions"},
        {contract::OperationErrorType::LobbyPlayerNotFound, "LobbyPlayerNotFound"},
        {contract::OperationErrorType::NotAllPlayersReadyYet, "NotAllPlayersReadyYet"},
        {contract::OperationErrorType::AtLeast2PlayersRequiredForGame, "AtLeast2PlayersRequiredForGame"},
        {contract::OperationErrorType::GameNotFound, "GameNotFound"},
    };
    return errors;
}

std::optional<std::string> LocalizationKeys::ErrorKey(contract::OperationErrorType operationErrorType)
{
    const auto& errors = Errors();
    auto it = errors.find(operationErrorType);
    // A missing kind is reported as empty instead of as a fallback key, so the caller can tell it
    // from Failure, whose key has the same text as UnknownError.
    if (it == errors.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace app
