#pragma once
// A button whose label takes one colour per visual state (opaque black for a state without one).
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/selectable.hpp"

namespace gui {

class UIButtonWithLabel : public platform::ui::Button
{
  public:
    platform::ui::NodeRef label; // an object with a Text
    platform::ui::ColorBlock labelColors;

    void SetLabel(const std::string& text);
    const std::map<platform::ui::SelectionState, platform::ui::Color>& StateColors();

    void DoStateTransition(platform::ui::SelectionState state, bool instant) override;
    std::unique_ptr<platform::ui::Component> Clone() const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::optional<std::map<platform::ui::SelectionState, platform::ui::Color>> stateColors_;
};

} // namespace gui
