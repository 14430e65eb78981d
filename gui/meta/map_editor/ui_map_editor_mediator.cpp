/*
 * Connects the map editor's screen to the map repository, the save function and the app's state
 * machine. The view is filled as activation starts, and its three events are subscribed when
 * activation completes; deactivation clears the view and drops them. A save fills a missing id and
 * name in the map it is given before passing it on, while a click on a listed map reads it by name
 * and hands it back to the view.
 */
#include "gui/meta/map_editor/ui_map_editor_mediator.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <exception>
#include <random>

#include <fmt/chrono.h>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "gui/board/ui_hex_model_extension.hpp"
#include "gui/meta/map_editor/leave_map_editor.hpp"

namespace gui {

// The name counts whole seconds, so two unnamed maps saved within the same second get the same
// name.
std::string UIMapEditorMediator::DefaultMapName(std::chrono::system_clock::time_point now)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("Test_{:%Y-%m-%dT%H:%M:%S}", utc);
}

void UIMapEditorMediator::Initialize()
{
    UIScreenMediator::Initialize();
    // The drawn hexes find their tile and port configurations through it.
    board::UIHexModelExtension::GameMetaDataService = services_.metaData.get();
}

void UIMapEditorMediator::OnActivationStarted()
{
    FillData();
    UIScreenMediator::OnActivationStarted();
}

void UIMapEditorMediator::FillData()
{
    UIMapEditorScreenData data;
    data.MapNames = services_.maps->GetMaps();
    View()->Setup(std::move(data));
}

void UIMapEditorMediator::OnActivationCompleted()
{
    IUIMapEditorView& view = *View();
    // The handlers capture this, so the subscriptions are kept in members and let go on
    // deactivation.
    events_[0] =
        view.SaveClicked().Subscribe([this](BrimholtGameplay::Models::MapModel& map) { OnViewSaveClicked(map); });
    events_[1] = view.MapClicked().Subscribe([this](const std::string& name) { OnViewMapClicked(name); });
    events_[2] = view.GomeHomeClicked().Subscribe([this] { OnGoHomeClicked(); });
    UIScreenMediator::OnActivationCompleted();
}

void UIMapEditorMediator::OnDeactivationStarted()
{
    UIScreenMediator::OnDeactivationStarted();
    View()->Clear();
    for (auto& subscription : events_) {
        subscription = {};
    }
}

void UIMapEditorMediator::OnViewSaveClicked(BrimholtGameplay::Models::MapModel& map)
{
    Log("OnViewSaveClicked");
    // Only a map without an id gets one, so a map that has been loaded or saved before keeps its
    // own. The generator is static and is seeded once, on the first such save.
    if (map.MapGuidId == contract::Guid{}) {
        static std::mt19937_64 generator{std::random_device{}()};
        map.MapGuidId = contract::Guid::Random(generator);
    }
    // A name of spaces names nothing: it is as good as none and takes the default.
    if (std::all_of(map.Name.begin(), map.Name.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        // all_of is true for an empty range, so an empty name gets here as well as one of three
        // spaces.
        map.Name = DefaultMapName(std::chrono::system_clock::now());
    }
    services_.saveMap(map);
}

void UIMapEditorMediator::OnViewMapClicked(const std::string& mapName)
{
    Log("OnViewMapClicked: " + mapName);
    try {
        // An empty result shows nothing and leaves the view's map in place.
        if (const auto map = services_.maps->GetMapByName(mapName)) {
            View()->SetupMap(*map);
        }
    } catch (const std::exception& error) {
        // A bundled file that is no valid map leaves the board as it was.
        app::LogUtility::LogError("The map " + mapName + " cannot be shown: " + error.what(),
                                  app::ToString(app::LogGroupType::Mediator));
    }
}

void UIMapEditorMediator::OnGoHomeClicked()
{
    LeaveMapEditorForMainMenu(Context().viewManager, services_.stateMachine);
}

} // namespace gui
