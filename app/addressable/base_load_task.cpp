/*
 * Holds what the load tasks share once a load has ended: running the caller's callback and turning
 * the operation's state into one error text.
 */
#include "app/addressable/base_load_task.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"

#include <fmt/format.h>

#include <exception>

namespace app::addressable {

std::string ToString(AsyncOperationStatus status)
{
    switch (status) {
    case AsyncOperationStatus::None:
        return "None";
    case AsyncOperationStatus::Succeeded:
        return "Succeeded";
    case AsyncOperationStatus::Failed:
        return "Failed";
    }
    // Reached only by a value outside the enumerators, which prints as its number, so 7 gives "7".
    return std::to_string(static_cast<int>(status));
}

void RunLoadCallback(const std::function<void()>& call)
{
    try {
        // A std::exception stops here and does not unwind into the loader; anything else thrown
        // still passes through.
        call();
    } catch (const std::exception& error) {
        LogUtility::LogError("An asset load's callback failed: " + std::string(error.what()),
                             ToString(LogGroupType::Addressable));
    }
}

std::shared_ptr<const std::runtime_error>
BaseLoadTask::FetchOperationException(bool isDone, AsyncOperationStatus status,
                                      const std::optional<platform::assets::LoadFailure>& failure) const
{
    // Both conditions must hold, so an operation that is not done yields an error even without a
    // failure; its two message fields are then empty.
    if (isDone && status == AsyncOperationStatus::Succeeded) {
        return nullptr;
    }
    return std::make_shared<const std::runtime_error>(fmt::format(
        "{0} - error: isDone: {1} | status: {2} | operationException: 'message: {3} - inner exception: {4}'",
        DebugName(), isDone ? "True" : "False", ToString(status), failure ? failure->Message : "",
        failure ? failure->InnerMessage : ""));
}

} // namespace app::addressable
