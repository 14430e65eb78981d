// The window system's clipboard through SDL (video must be initialised).
#pragma once

#include "platform/input/clipboard.hpp"

namespace platform::input {

class SdlClipboard final : public IClipboard
{
  public:
    std::string GetText() const override;
    void SetText(const std::string& text) override;
};

} // namespace platform::input
