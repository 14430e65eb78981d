#pragma once
// The chat popup's view: the lines in the order added (the player's own on the right with the text alone, others'
// on the left with avatar, bold name and local time), the text field, whose characters the font cannot show are
// removed as they are typed, and the send button, which like Enter sends what is not blank and clears the field.
#include <memory>
#include <string>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/chat_popup/chat_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIChatPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<const std::string&>& SendMessageClicked() = 0;
    virtual void Setup(const std::vector<UIMessageData>& messages) = 0;
    virtual void AddAnotherMessage(const UIMessageData& message) = 0;
};

class UIChatPopupView final : public UIFullScreenPopupView, public virtual IUIChatPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIChatPopupView(const UIChatPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<const std::string&>& SendMessageClicked() override { return send_; }
    void Setup(const std::vector<UIMessageData>& messages) override;
    void AddAnotherMessage(const UIMessageData& message) override;
    void OnSendMessageClicked();

    // The line objects, in order.
    std::vector<platform::ui::Node*> Lines() const;

    void Initialize() override;
    const WidgetIds<ChatPopupWidget>& Parts() const { return *Owner().GetComponent<WidgetIds<ChatPopupWidget>>(); }
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<UIChatPopupView>(*this); }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    void FilterCharacters(const std::string& text);

    platform::events::Event<const std::string&> send_;
    platform::events::SubscriptionList handlers_, input_;
};

// Sizes a chat line to its wrapped text: the text object keeps its width and takes the text's height, and the line
// grows to hold it below its header.
class UIChatLineFitter final : public platform::ui::Cloneable<UIChatLineFitter>
{
  public:
    platform::ui::NodeRef text; // an object with a Text
    float top = 0;              // above the text
    float bottom = 0;           // below it
    float minHeight = 0;

    void PreLayout(platform::ui::LayoutContext& context) override;
    void RemapReferences(const platform::ui::CloneMap& map) override { text = Remap(text, map); }

  private:
    std::string measuredText_;
    float measuredWidth_ = -1;
    float measuredHeight_ = -1;
};

} // namespace gui
