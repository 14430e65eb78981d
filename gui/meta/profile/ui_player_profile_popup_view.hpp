#pragma once
// The tab bar that the profile's General, Maps and History popups share: three buttons, each raising its tab's
// event. Each tab is a popup of its own, so a view selects its own tab's button once and a press never moves the
// selection.
#include <array>
#include <cstdint>
#include <string>

#include "gui/framework/look.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

enum class ProfileTab : std::uint8_t { General, Maps, History };

class IUIPlayerProfilePopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<>& GeneralSelected() = 0;
    virtual platform::events::Event<>& MapsSelected() = 0;
    virtual platform::events::Event<>& HistorySelected() = 0;
};

class UIPlayerProfilePopupView : public UIFullScreenPopupView, public virtual IUIPlayerProfilePopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIPlayerProfilePopupView(const UIPlayerProfilePopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<>& GeneralSelected() override { return general_; }
    platform::events::Event<>& MapsSelected() override { return maps_; }
    platform::events::Event<>& HistorySelected() override { return history_; }
    void OnGeneralClicked() { general_.Raise(); }
    void OnMapsClicked() { maps_.Raise(); }
    void OnHistoryClicked() { history_.Raise(); }
    void UnselectButtons();
    // General, Maps, History; none before the view's initialisation.
    const std::array<UIButtonWithStates*, 3>& Buttons() const { return buttons_; }

  protected:
    // Once, from the view's initialisation: binds the buttons (General, Maps, History), shows them unselected and
    // then selects the view's own tab.
    void InitializeTabs(std::array<UIButtonWithStates*, 3> buttons, ProfileTab own);

  private:
    platform::events::Event<> general_, maps_, history_;
    std::array<UIButtonWithStates*, 3> buttons_{};
    platform::events::SubscriptionList tabClicks_;
};

inline constexpr Vec2 ProfilePanelSize{1800, 1000};
inline constexpr Vec2 ProfileTabSize{300, 88};
inline constexpr float ProfileTabsTop = 136;
// Where a tab's own parts start, below the tab bar.
inline constexpr float ProfileContentTop = ProfileTabsTop + ProfileTabSize.y + 32;

// A text of the main menu's string table.
std::string ProfileString(const std::string& key);
// A tab button: the control face with its label, and the accent face shown while selected.
WidgetSetup TabButton(std::string label);

// The tab bar, under a popup frame's title, from the panel's left edge.
template <class Id> Widget<Id> ProfileTabBar(Id general, Id maps, Id history)
{
    const auto tab = [](const char* name, Id id, const char* key) {
        return Widget<Id>{
            .name = name, .id = id, .place = Place::Sized(ProfileTabSize), .setup = TabButton(ProfileString(key))};
    };
    return Widget<Id>{.name = "Tabs",
                      .place = lobby::TopLeft(80, ProfileTabsTop, 3 * ProfileTabSize.x + 2 * 16, ProfileTabSize.y),
                      .setup = widgets::Row(16),
                      .children = {tab("General", general, "profile_tab_general"),
                                   tab("Maps", maps, "profile_tab_maps"),
                                   tab("History", history, "profile_tab_history")}};
}

} // namespace gui
