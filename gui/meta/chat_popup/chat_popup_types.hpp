#pragma once
// The chat popup's parts and its line model.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/essentials/date_time_utility.hpp"
#include "gui/framework/widgets/ui_avatar_model.hpp"

namespace gui {

enum class ChatPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Lines,
    MyTemplate,
    OtherTemplate,
    Input,
    Send,
};

struct UIMessageData
{
    std::shared_ptr<const UIAvatarModel> Avatar; // absent for lobby lines and unknown senders
    std::string Message;
    bool IsMyMessage = false;
    std::string UserName;   // empty for an unknown sender
    app::DateTime SendTime; // the local clock reading, held as a UTC time point
};

// The device's offset from UTC at a moment (the zone's rule for that date).
using ZoneOffset = std::function<std::chrono::minutes(app::DateTime utc)>;
// The zone of the device, by the C library.
std::chrono::minutes LocalZoneOffset(app::DateTime utc);
// "HH:mm" of a clock reading.
std::string ShortTime(app::DateTime clockReading);

} // namespace gui
