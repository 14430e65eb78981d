/*
 * Declares the menu view as an interface of three events and one setter, which the mediator uses,
 * and the component behind it. A control's press reaches one of the small action methods, which
 * raises the matching event for whoever has subscribed.
 */
#pragma once
// The in-game menu's view: the music and sound switches and the surrender button.
#include <cstdint>
#include <memory>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

// Names the nodes that BuildTemplate creates. The view reaches its widgets by these ids, so a new
// value needs a widget in the template before Parts can be asked for it.
enum class BurgerMenuPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    MusicLabel,
    Music,
    SoundLabel,
    Sound,
    Surrender,
};

class IUIBurgerMenuPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<>& SurrenderPressed() = 0;
    // Carries the switch's new state, not the old one.
    virtual platform::events::Event<bool>& OnSoundToggleSwitched() = 0;
    virtual platform::events::Event<bool>& OnMusicToggleSwitched() = 0;
    // Sets the music switch, then the sound switch, without raising their events.
    virtual void SetSelectors(bool sound, bool music) = 0;
};

class UIBurgerMenuPopupView final : public UIFullScreenPopupView, public virtual IUIBurgerMenuPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Copies the base alone. The events and handlers_ start empty, so a clone neither calls the
    // original's listeners nor answers presses until its own Initialize has run.
    UIBurgerMenuPopupView(const UIBurgerMenuPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<>& SurrenderPressed() override { return surrenderPressed_; }
    platform::events::Event<bool>& OnSoundToggleSwitched() override { return soundSwitched_; }
    platform::events::Event<bool>& OnMusicToggleSwitched() override { return musicSwitched_; }
    void SetSelectors(bool sound, bool music) override;
    // The controls' actions.
    void OnSurrenderPressed() { surrenderPressed_.Raise(); }
    void SoundToggleSwitched(bool state) { soundSwitched_.Raise(state); }
    void MusicToggleSwitched(bool state) { musicSwitched_.Raise(state); }

    void Initialize() override;
    // Dereferences the component without a check, so the view must sit on a node that holds the
    // widget ids, as BuildTemplate arranges.
    const WidgetIds<BurgerMenuPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<BurgerMenuPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIBurgerMenuPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::Event<> surrenderPressed_;
    platform::events::Event<bool> soundSwitched_, musicSwitched_;
    // Its handlers capture this and raise the events above. Being declared last it is destroyed
    // first, so the subscriptions end before those events do.
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
