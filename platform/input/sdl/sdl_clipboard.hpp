// The window system's clipboard through SDL (video must be initialised).
#pragma once

#include "platform/input/clipboard.hpp"

namespace platform::input {

class SdlClipboard final : public IClipboard
{
  public:
    std::string GetText() const override;
};

} // namespace platform::input
