#pragma once
// The banner that shows whose turn begins; it hides itself after its showing time.
#include <memory>

#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/game/hud/ui_timed_view.hpp"

namespace gui::hud {

class UIPlayerTurnPopup final : public UITimedView
{
  public:
    using UITimedView::UITimedView;

    platform::ui::NodeRef avatarView; // an object with a UIAvatarView
    int showingTimeInMilliseconds = 1500;

    void Show(std::shared_ptr<const UIAvatarModel> player);
    using UIView::Show;

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIPlayerTurnPopup>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;

  protected:
    double ShowingSeconds() const override { return showingTimeInMilliseconds / 1000.0; }
};

} // namespace gui::hud
