#pragma once
// The end-turn countdown: the largest whole unit left with its postfix ("02d", "05h", "12m", "91s").
#include "gui/framework/widgets/ui_timer_reverse.hpp"

namespace gui::hud {

class UITimerReverseTurn final : public UITimerReverse
{
  public:
    using UITimerReverse::UITimerReverse;

    static std::string Format(Seconds left, const std::string& day, const std::string& hour, const std::string& minute,
                              const std::string& second);

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UITimerReverseTurn>(*this);
    }

  protected:
    void UpdateTime() override;
};

} // namespace gui::hud
