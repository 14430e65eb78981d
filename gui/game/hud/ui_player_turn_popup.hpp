#pragma once
// The banner that shows whose turn begins; it hides itself after its showing time of frame time. The wait belongs
// to one showing: a hide ends it, so a later showing is never cut short by an earlier one's wait.
#include <memory>

#include "gui/framework/ui_view.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"

namespace gui::hud {

class UIPlayerTurnPopup final : public UIView
{
  public:
    using UIView::UIView;

    platform::ui::NodeRef avatarView; // an object with a UIAvatarView
    int showingTimeInMilliseconds = 1500;

    void Show(std::shared_ptr<const UIAvatarModel> player);
    using UIView::Show;

    void Update(double deltaSeconds) override;
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIPlayerTurnPopup>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;

  protected:
    void OnShowCompleted() override;
    void OnHideStarted() override;

  private:
    double remaining_ = 0;
};

} // namespace gui::hud
