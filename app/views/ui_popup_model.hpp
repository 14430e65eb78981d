#pragma once
// What a caller hands the message popup: the texts, the buttons to offer and the handler told how it was closed.
#include <cstdint>
#include <functional>
#include <string>

namespace app::views {

// Flags: which buttons the message popup offers.
enum class UIPopupCompletionType : std::int32_t {
    None = 0,
    Close = 2,
    Confirm = 4,
    Cancel = 8,
};

constexpr UIPopupCompletionType operator|(UIPopupCompletionType a, UIPopupCompletionType b)
{
    return static_cast<UIPopupCompletionType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(UIPopupCompletionType value, UIPopupCompletionType flag)
{
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

struct UIPopupModel
{
    UIPopupCompletionType CompletionType = UIPopupCompletionType::Confirm;
    std::string Title{};              // hidden when empty
    std::string Message{};            // hidden when empty
    std::string ConfirmButtonLabel{}; // empty: the main menu's "confirm_button" text
    std::string CancelButtonLabel{};  // empty: the main menu's "cancel_button" text
    // Called at most once per showing: true on confirm, false on close, cancel or back. A forced close of every
    // popup does not call it.
    std::function<void(bool)> ResultHandler{};
};

} // namespace app::views
