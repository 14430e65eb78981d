/*
 * Declares the popup's buttons, its widget ids, the interface the mediator works with and the view
 * behind it. A click reaches the mediator in two steps: the view's click handler calls Press, and
 * Press raises the event that Pressed hands out for the same button. Both index one array of
 * events by the enum value, without a range check.
 */
#pragma once
// The how-to-play popup's view: a short introduction to the game, the buttons to the rules page, the tutorials,
// the community, the legal pages and feedback, and the application's version.
#include <cstdint>
#include <memory>
#include <string>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

// The buttons, in the order of their events.
enum class HowToPlayButton : std::uint8_t {
    Rules,
    VideoTutorial,
    PlayTutorial,
    Discord,
    PrivacyPolicy,
    TermsOfService,
    PrivacyAndGdpr,
    Feedback,
};
// Must equal the number of enumerators above, whose values run from 0 without gaps: it sizes the
// event array and bounds the mediator's loop, which casts 0 to 7 back to buttons.
inline constexpr int HowToPlayButtonCount = 8;

// The buttons appear here under the same names but with other values: Rules is 6 here and 0 in
// HowToPlayButton. Convert with WidgetOf, not with a cast.
enum class HowToPlayPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Intro,
    Buttons,
    Rules,
    VideoTutorial,
    PlayTutorial,
    Discord,
    PrivacyPolicy,
    TermsOfService,
    PrivacyAndGdpr,
    Feedback,
    Version,
};

class IUIHowToPlayPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<>& Pressed(HowToPlayButton button) = 0;
    virtual void SetupVersion(const std::string& version) = 0;
};

class UIHowToPlayPopupView final : public UIFullScreenPopupView, public virtual IUIHowToPlayPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Copies only the base part. The events and click subscriptions start empty, so a clone does
    // not carry handlers that point at the original; its own Initialize subscribes anew.
    UIHowToPlayPopupView(const UIHowToPlayPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<>& Pressed(HowToPlayButton button) override { return pressed_[static_cast<int>(button)]; }
    void Press(HowToPlayButton button) { pressed_[static_cast<int>(button)].Raise(); }
    void SetupVersion(const std::string& version) override;
    static HowToPlayPopupWidget WidgetOf(HowToPlayButton button);

    void Initialize() override;
    const WidgetIds<HowToPlayPopupWidget>& Parts() const
    {
        // The owner must carry the widget ids, as a tree made by BuildTemplate does.
        return *Owner().GetComponent<WidgetIds<HowToPlayPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIHowToPlayPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::Event<> pressed_[HowToPlayButtonCount];
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
