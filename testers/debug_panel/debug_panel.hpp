// The testers' debug console drawn on the Overlay layer: an 88 x 88 corner button and the F12 key open and close it;
// it shows the console's options page (number fields with - and + bounded by their range, switches, drop-downs of
// enumeration names, buttons) or its information tab, both built from the console's lists each time they are shown.
// The corner button may stand in a lower layer of its own, under the popups, so that a popup's backdrop dims it and
// its panel covers it like the rest of the screen. Made only in builds that allow cheats. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/environment/build_environment.hpp"
#include "gui/framework/widget_spec.hpp"
#include "platform/console/debug_console.hpp"
#include "platform/events/subscription.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/input/input_state.hpp"
#include "platform/ui/node.hpp"

namespace testers {

enum class DebugPanelWidget : std::uint8_t {
    CornerButton,
    Window,
    OptionsTab,
    InfoTab,
    CloseButton,
    Page,
    PageContent,
};

enum class DebugPanelPage : std::uint8_t { Options, Information };

class DebugPanel
{
  public:
    // Builds the panel under layer, its corner button under cornerLayer (or layer too); it follows the console's
    // visibility.
    DebugPanel(platform::ui::Node& layer, std::shared_ptr<platform::console::DebugConsole> console,
               std::shared_ptr<const platform::input::InputState> input, platform::ui::Node* cornerLayer = nullptr);
    ~DebugPanel();
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;

    void ShowPage(DebugPanelPage page);
    DebugPanelPage Page() const { return page_; }
    platform::ui::Node& Root() const { return *root_.Get(); }
    const gui::WidgetIds<DebugPanelWidget>& Parts() const;

  private:
    void OnVisibility(bool visible);
    void Rebuild();
    void BuildOptions(platform::ui::Node& content);
    void BuildInformation(platform::ui::Node& content);

    std::shared_ptr<platform::console::DebugConsole> console_;
    platform::ui::NodeRef root_;
    platform::ui::NodeRef corner_; // the corner button, when it stands in a layer of its own
    DebugPanelPage page_ = DebugPanelPage::Options;
    platform::events::SubscriptionList controls_; // the page's rows
    platform::events::SubscriptionList frame_;    // the window's own buttons
    platform::events::Subscription visibility_;
};

// The panel on the given Overlay layer, its corner button on cornerLayer when one is given, or none unless the build
// allows cheats (never in Production).
std::unique_ptr<DebugPanel> MakeDebugPanel(const app::BuildEnvironment& environment, platform::ui::Node& overlayLayer,
                                           std::shared_ptr<platform::console::DebugConsole> console,
                                           std::shared_ptr<const platform::input::InputState> input,
                                           platform::ui::Node* cornerLayer = nullptr);

} // namespace testers
