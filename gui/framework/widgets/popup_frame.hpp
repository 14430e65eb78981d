#pragma once
// The frame of the meta-game's full-screen popups as a widget spec: a dimmed backdrop that takes every pointer ray,
// a centred panel with the title along its top and a close button in its top-right corner, and the popup's own
// parts inside the panel below the title.
#include <string>
#include <utility>
#include <vector>

#include "gui/framework/look.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"

namespace gui::widgets {

inline constexpr float PopupInset = 40;
inline constexpr float PopupHeader = 128; // the title band; the parts start below it

template <class Id> struct PopupFrameIds
{
    Id backdrop;
    Id panel;
    Id title;
    Id close;
};

template <class Id>
Widget<Id> PopupFrame(std::string name, PopupFrameIds<Id> ids, Vec2 panelSize, std::string title,
                      std::vector<Widget<Id>> parts)
{
    std::vector<Widget<Id>> panel = {
        Widget<Id>{.name = "Title",
                   .id = ids.title,
                   .place = Place::Top(64, PopupInset, 2 * PopupInset + look::MinTouchTarget),
                   .setup = Label(std::move(title), look::TitleSize, true)},
        Widget<Id>{.name = "Close",
                   .id = ids.close,
                   .place = Place::TopRight({look::MinTouchTarget, look::MinTouchTarget}, {20, 20}),
                   .setup = GlyphButton("\xc3\x97")},
    };
    for (auto& part : parts) {
        panel.push_back(std::move(part));
    }
    return Widget<Id>{.name = std::move(name),
                      .id = ids.backdrop,
                      .place = Place::Stretch(),
                      .setup = Backdrop(),
                      .children = {Widget<Id>{.name = "Panel",
                                              .id = ids.panel,
                                              .place = Place::Centered(panelSize),
                                              .setup = PopupPanel(),
                                              .children = std::move(panel)}},
                      .active = false};
}

// The popup shows and hides with its panel, and its close button gets the press animation.
inline void SetupPopupLook(UIView& view, platform::ui::Node& panel, platform::ui::Node& close)
{
    view.Look().animationRoot = panel.Ref();
    view.Look().animationType = UIViewAnimationType::Popup;
    view.Look().animationButtons.push_back(close.Ref());
}

// The close button acts as the view's back button.
platform::events::Subscription CloseLikeBack(UIFullScreenPopupView& view, platform::ui::Node& close);

} // namespace gui::widgets
