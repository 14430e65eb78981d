#pragma once
// Mirrors one text into another: copied when the component starts and again on every change of the origin's text;
// it stops listening when it goes.
#include "platform/events/subscription.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class UITextWithDuplicate final : public platform::ui::Cloneable<UITextWithDuplicate>
{
  public:
    platform::ui::NodeRef origin;    // an object with a Text
    platform::ui::NodeRef duplicate; // an object with a Text

    UITextWithDuplicate() = default;
    UITextWithDuplicate(const UITextWithDuplicate& other)
        : platform::ui::Cloneable<UITextWithDuplicate>(other), origin(other.origin), duplicate(other.duplicate)
    {
    }

    void OnEnable() override;
    void OnDestroy() override { listening_ = {}; }
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    void Copy();
    platform::events::Subscription listening_;
};

} // namespace gui
