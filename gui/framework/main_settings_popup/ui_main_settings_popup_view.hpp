/*
 * Declares the settings popup's view and the interface through which its mediator fills it and
 * listens to it. Widget ids link the nodes made by BuildTemplate to the code that later looks them
 * up through Parts. Switch changes are raised again as the view's own events, while the language
 * choice goes straight from the drop-down to the given callback.
 */
#pragma once
// The settings popup's view: the interface language in a drop-down, and switches for music and sound.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

// Each id is given to one node in BuildTemplate; the first four go to the common popup frame, in
// the order it takes them.
enum class MainSettingsPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    LanguageLabel,
    Language,
    MusicLabel,
    Music,
    SoundLabel,
    Sound,
};

class IUIMainSettingsPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<bool>& OnSoundToggleSwitched() = 0;
    virtual platform::events::Event<bool>& OnMusicToggleSwitched() = 0;
    // Replaces the options and selects one without telling the selection callback.
    virtual void SetLanguageOptions(const std::vector<std::string>& names, int selectedIndex) = 0;
    // Each call adds a listener and leaves earlier ones in place until the next Initialize, so
    // call it once after each Initialize.
    virtual void SetLanguageSelectionChangedCallback(std::function<void(int)> callback) = 0;
    // Sets the music switch, then the sound switch, without raising their events.
    virtual void SetSelectors(bool sound, bool music) = 0;
};

class UIMainSettingsPopupView final : public UIFullScreenPopupView, public virtual IUIMainSettingsPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Copies only the base. The events and handlers_ start empty, because the source's handlers
    // capture the source's this; the copy needs its own Initialize before its controls raise
    // anything.
    UIMainSettingsPopupView(const UIMainSettingsPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<bool>& OnSoundToggleSwitched() override { return soundSwitched_; }
    platform::events::Event<bool>& OnMusicToggleSwitched() override { return musicSwitched_; }
    void SoundToggleSwitched(bool state) { soundSwitched_.Raise(state); }
    void MusicToggleSwitched(bool state) { musicSwitched_.Raise(state); }
    void SetLanguageOptions(const std::vector<std::string>& names, int selectedIndex) override;
    void SetLanguageSelectionChangedCallback(std::function<void(int)> callback) override;
    void SetSelectors(bool sound, bool music) override;

    void Initialize() override;
    // Dereferences the component unchecked, so the view must sit on a root that Build has filled
    // with ids.
    const WidgetIds<MainSettingsPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<MainSettingsPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIMainSettingsPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::Event<bool> soundSwitched_, musicSwitched_;
    // Declared after the events, so it is destroyed first and the handlers that capture this are
    // released while the events still exist.
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
