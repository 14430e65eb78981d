/*
 * Decides for each operation result from the command bus whether it is ignored, logged, given to
 * an external handler or shown in a popup, and tests for these in that order. OnPopupClosed shows
 * the next waiting error, so the queue empties one popup at a time. GameCompleteCmd and
 * GameInitializeCmd set and clear the flag that silences late GameNotFound results.
 */
#include "session/client/client_error_service.hpp"

#include "app/localization/localization_keys.hpp"
#include "app/localization/localization_provider.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "app/views/ui_popup_model.hpp"

namespace session {

using contract::OperationErrorType;

namespace {

// Rests on the numeric order of the enum: LeaveGame and every type numbered above it count as game
// operations.
bool IsGameOperation(contract::OperationType type)
{
    return static_cast<std::int32_t>(type) >= static_cast<std::int32_t>(contract::OperationType::LeaveGame);
}

} // namespace

ClientErrorService::~ClientErrorService() = default;

void ClientErrorService::Initialize()
{
    // A second call keeps the first registration instead of receiving each command twice.
    if (!receiving_.Active()) {
        receiving_ = commands_.AddReceiver(*this);
    }
}

void ClientErrorService::AddExternalHandler(OperationErrorType operationErrorType, IExternalErrorHandler& handler)
{
    externalHandlers_[operationErrorType] = &handler;
}

void ClientErrorService::RemoveExternalHandler(OperationErrorType operationErrorType, IExternalErrorHandler& handler)
{
    const auto it = externalHandlers_.find(operationErrorType);
    if (it != externalHandlers_.end() && it->second == &handler) {
        externalHandlers_.erase(it);
    }
}

void ClientErrorService::OnCommandReceived(const app::OperationResultCmd& command)
{
    const auto& result = command.Event;
    // An error attached to a result marked successful still counts as a failure.
    if (!result.Error && result.IsSuccess) {
        return;
    }
    // A failure that names no kind is still a failure the player must hear of.
    const OperationErrorType error = result.Error.value_or(OperationErrorType::Failure);
    if (gameOver_ && error == OperationErrorType::GameNotFound && IsGameOperation(result.OperationType)) {
        app::LogUtility::Log("ClientErrorService, " + contract::enum_name_or_number(result.OperationType) +
                                 " came after the game's end: not shown",
                             app::ToString(app::LogGroupType::Logic));
        return;
    }
    // Checked before the popup state, so an error with its own handler does not wait in the queue.
    if (const auto it = externalHandlers_.find(error); it != externalHandlers_.end()) {
        it->second->HandleError(error);
        return;
    }
    // A popup closed without telling its handler (every popup forced shut) leaves the flag set: the popup is what
    // counts, or no error would ever be shown again.
    if (isShowed_ && views_.IsViewShown<app::views::IUIPopupMediator>()) {
        queue_.push_back(error);
        return;
    }
    ShowPopup(error);
}

void ClientErrorService::ShowPopup(OperationErrorType error)
{
    isShowed_ = true;
    const auto key = app::LocalizationKeys::ErrorKey(error).value_or(app::LocalizationKeys::UnknownError);
    app::views::UIPopupModel model;
    model.Message = app::LocalizationProvider::GetErrorsString(key);
    model.Title = app::LocalizationProvider::GetErrorsString(app::LocalizationKeys::ErrorTitle);
    model.CancelButtonLabel = app::LocalizationProvider::GetErrorsString(app::LocalizationKeys::Ok);
    model.CompletionType = app::views::UIPopupCompletionType::Close | app::views::UIPopupCompletionType::Cancel;
    // The result is ignored: closing and cancelling lead on alike.
    model.ResultHandler = [this](bool) { OnPopupClosed(); };
    views_.ShowView<app::views::IUIPopupMediator>(nullptr, std::move(model));
}

// With A on screen and B and C waiting, closing A shows B with the flag still set; the flag is
// cleared only when C closes.
void ClientErrorService::OnPopupClosed()
{
    if (queue_.empty()) {
        isShowed_ = false;
        return;
    }
    const OperationErrorType next = queue_.front();
    queue_.pop_front();
    ShowPopup(next);
}

} // namespace session
