// The system clipboard's text, as screens paste and copy it.
#pragma once

#include <string>

namespace platform::input {

class IClipboard
{
  public:
    virtual ~IClipboard() = default;
    // Empty when the clipboard holds no text.
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// A clipboard of the process's own, for headless runs and tests.
class MemoryClipboard final : public IClipboard
{
  public:
    std::string GetText() const override { return text; }
    void SetText(const std::string& copied) override { text = copied; }
    std::string text;
};

} // namespace platform::input
