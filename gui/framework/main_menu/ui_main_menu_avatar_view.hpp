#pragma once
// The player's avatar chip on the main menu; a tap on it asks to edit the profile.
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "platform/events/event.hpp"

namespace gui {

class IUIMainMenuAvatarView : public virtual IUIAvatarView
{
  public:
    virtual platform::events::Event<>& EditPressed() = 0;
};

class UIMainMenuAvatarView final : public UIAvatarView, public IUIMainMenuAvatarView
{
  public:
    UIMainMenuAvatarView() = default;
    UIMainMenuAvatarView(const UIMainMenuAvatarView& other) : UIAvatarView(other) {}

    platform::events::Event<>& EditPressed() override { return editPressed_; }
    void OnEditPressed() { editPressed_.Raise(); }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIMainMenuAvatarView>(*this);
    }

  private:
    platform::events::Event<> editPressed_;
};

} // namespace gui
