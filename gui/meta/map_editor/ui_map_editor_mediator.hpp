#pragma once
// The map editor's mediator: every showing lists the maps that come with the client and starts from a new empty
// map; a save gives a new map its id and sends it to the back end (the saved popup follows the answer); a map
// named from the list is read and shown; home goes back to the main menu behind the loading overlay. The back key
// does nothing here.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/states/app_state_machine_interface.hpp"
#include "domain/maps/maps_interface.hpp"
#include "gui/framework/ui_mediator.hpp"
#include "gui/keys/map_editor_key.hpp"
#include "gui/meta/map_editor/ui_map_editor_view.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

struct MapEditorServices
{
    std::shared_ptr<domain::IMapsRepository> maps;
    std::shared_ptr<session::IGameMetaDataService> metaData;
    // The game tasks' map save (GameTasksProvider::SaveMap): the back end's answer opens the saved popup.
    std::function<void(const BrimholtGameplay::Models::MapModel&)> saveMap;
    std::shared_ptr<app::states::IAppStateMachine> stateMachine;
};

class UIMapEditorMediator final : public UIScreenMediator<IUIMapEditorView, IUIMapEditorMediator>
{
  public:
    UIMapEditorMediator(MediatorContext context, MapEditorServices services)
        : UIScreenMediator(std::move(context)), services_(std::move(services))
    {
    }

    bool BackTriggerAllowed() const override { return false; }
    // The name of a map saved without one: "Test_" and the UTC time, as in Test_2024-05-01T13:45:30.
    static std::string DefaultMapName(std::chrono::system_clock::time_point now);

    void OnViewSaveClicked(BrimholtGameplay::Models::MapModel& map);
    void OnViewMapClicked(const std::string& mapName);
    void OnGoHomeClicked();

  protected:
    void Initialize() override;
    void OnActivationStarted() override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void FillData();

    MapEditorServices services_;
    platform::events::Subscription events_[3];
};

} // namespace gui
