#pragma once
// The tab bar that the profile's General, Maps and History popups share: three buttons, each raising its tab's
// event. Each tab is a popup of its own, so a view selects its own tab's button once and a press never moves the
// selection.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/framework/look.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

enum class ProfileTab : std::uint8_t { General, Maps, History };

// The tab buttons and the close button of a tab's layout.
template <class Id> struct ProfileTabIds
{
    Id general, maps, history, close;
};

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
    // The same from a layout's ids; its close button acts as the back button.
    template <class Id> void InitializeTabs(const WidgetIds<Id>& ids, ProfileTabIds<Id> tabs, ProfileTab own)
    {
        InitializeTabs({&ids.template Get<UIButtonWithStates>(tabs.general),
                        &ids.template Get<UIButtonWithStates>(tabs.maps),
                        &ids.template Get<UIButtonWithStates>(tabs.history)},
                       own);
        tabClicks_.Add(widgets::CloseLikeBack(*this, ids.Node(tabs.close)));
    }
    // The button raises the event.
    template <class Id> void BindButton(const WidgetIds<Id>& ids, Id button, platform::events::Event<>& event)
    {
        tabClicks_.Add(ids.template Get<UIButtonWithStates>(button).OnClick().Subscribe([&event] { event.Raise(); }));
    }
    // The delete button, or the cancellation with the note that a deletion is scheduled.
    static void ShowDeletionOptions(platform::ui::Node& deleteButton, platform::ui::Node& cancelButton,
                                    platform::ui::Node& note, bool isAccountDeletionScheduled);

  private:
    platform::events::Event<> general_, maps_, history_;
    std::array<UIButtonWithStates*, 3> buttons_{};
    platform::events::SubscriptionList tabClicks_;
};

// The ids of a tab that lists rows.
template <class Id> struct ProfileListIds
{
    Id general, maps, history, settings, list, empty, rowTemplate;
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

// A list tab's parts: the tab bar, the settings button, the scroll list, the text shown for an empty answer and the
// inactive row template.
template <class Id>
std::vector<Widget<Id>> ProfileListParts(ProfileListIds<Id> ids, Vec2 rowSize, const char* emptyKey, WidgetSetup row)
{
    using W = Widget<Id>;
    const float top = ProfileContentTop;
    return {ProfileTabBar<Id>(ids.general, ids.maps, ids.history),
            W{.name = "Settings",
              .id = ids.settings,
              .place = lobby::TopLeft(ProfilePanelSize.x - 80 - 300, ProfileTabsTop, 300, ProfileTabSize.y),
              .setup = widgets::StateButton(look::Control, look::Text, ProfileString("profile_settings"))},
            W{.name = "List",
              .id = ids.list,
              .place = lobby::TopLeft(80, top, rowSize.x, ProfilePanelSize.y - top - 48),
              .setup = lobby::ScrollList(16)},
            W{.name = "Empty",
              .id = ids.empty,
              .place = lobby::TopLeft(80, top + 40, rowSize.x, 64),
              .setup = widgets::Label(ProfileString(emptyKey), look::BodySize, false,
                                      platform::ui::Alignment::MiddleCenter, look::Text.WithAlpha(0.7f)),
              .active = false},
            W{.name = "Row",
              .id = ids.rowTemplate,
              .place = lobby::TopLeft(0, 0, rowSize.x, rowSize.y),
              .setup = std::move(row),
              .active = false}};
}

} // namespace gui
