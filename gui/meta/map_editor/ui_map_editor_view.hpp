#pragma once
// The map editor screen: the editor board of an 11 x 9 map, the palettes behind the options bar (tiles with fog of
// war, ports, numbers, tools, the maps that come with the client), the map's name, seats and victory points, and
// the save and home buttons. A tap on a hex applies the current tool; the tool survives hiding and showing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/meta_data_scriptable.hpp"
#include "engine/core/models/models.hpp"
#include "gui/board/board_layout.hpp"
#include "gui/board/ui_map_display_editor.hpp"
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/map_editor/map_editor_types.hpp"
#include "gui/meta/map_editor/widgets/map_builder_options_view.hpp"
#include "gui/meta/map_editor/widgets/map_button.hpp"
#include "gui/meta/map_editor/widgets/numbers_view.hpp"
#include "gui/meta/map_editor/widgets/ports_view.hpp"
#include "gui/meta/map_editor/widgets/tiles_view.hpp"
#include "platform/events/event.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIMapEditorView : public virtual IUIView
{
  public:
    using MapModel = BrimholtGameplay::Models::MapModel;

    virtual platform::events::Event<MapModel&>& SaveClicked() = 0;
    virtual platform::events::Event<const std::string&>& MapClicked() = 0;
    virtual platform::events::Event<>& GomeHomeClicked() = 0;
    virtual void Setup(UIMapEditorScreenData data) = 0;
    virtual void UpdateMapNames(const std::vector<std::string>& names) = 0;
    virtual void SetupMap(const MapModel& map) = 0;
    virtual void Clear() = 0;
};

// What the screen draws with besides its layout: the tile and port configurations, their pictures, the board's
// designer values and the real time since start, which tells a double tap.
struct MapEditorLook
{
    std::shared_ptr<const app::config::MetaDataScriptable> metaData;
    std::function<platform::ui::SpriteId(std::string_view)> sprites;
    board::BoardLayout layout;
    std::string seaSprite;
    std::string randomSprite;
    std::string fogSprite;
    std::function<double()> realTime;
};

class UIMapEditorView final : public UIScreenView, public virtual IUIMapEditorView
{
  public:
    static const contract::Guid SeaTileGuid;
    static const contract::Guid RandomTileGuid;
    static constexpr std::int32_t MapSizeX = 11;
    static constexpr std::int32_t MapSizeY = 9;
    static constexpr double DisableHexThreshold = 0.3;
    static constexpr std::array<std::int32_t, 5> VictoryPoints{13, 17, 21, 25, 30};

    UIMapEditorView(UIAnimationProvider& animations, std::shared_ptr<const MapEditorLook> look)
        : UIScreenView(animations), look_(std::move(look))
    {
    }
    // A copy keeps the look and starts with no board or palettes; Initialize makes them.
    UIMapEditorView(const UIMapEditorView& other) : UIScreenView(other), look_(other.look_) {}

    platform::events::Event<MapModel&>& SaveClicked() override { return saveClicked_; }
    platform::events::Event<const std::string&>& MapClicked() override { return mapClicked_; }
    platform::events::Event<>& GomeHomeClicked() override { return goHomeClicked_; }
    void Setup(UIMapEditorScreenData data) override;
    void UpdateMapNames(const std::vector<std::string>&) override {}
    void SetupMap(const MapModel& map) override;
    void Clear() override;

    // The operations the screen's controls reach.
    void SetEditMode(std::int32_t mode);
    void SetClearEdit() { ChangeMode(EditModeType::Clear); }
    void SetFogOfWarEdit() { ChangeMode(EditModeType::SetFogOfWar); }
    void SetRandomTileEdit() { ChangeMode(EditModeType::SetRandomTile); }
    void RevealFogOfWar();
    void UpdateNumber(const std::string& text);
    void OnMapNameChanged(const std::string& name);
    void OnSaveClicked();
    void OnMapClicked(const std::string& mapName) { mapClicked_.Raise(mapName); }
    void GoHome() { goHomeClicked_.Raise(); }
    // A new, empty 11 x 9 map on the board.
    void Generate();
    void HideAllViews();

    // The parts' callbacks.
    void OnTileSelected(const contract::Guid& tileId);
    void OnPortSelected(const contract::Guid& portId);
    void OnNumberSelected(std::int32_t number);
    void OnHexClicked(const contract::Guid& hexId);

    EditModeType EditMode() const { return mode_; }
    const UIMapEditorScreenData& Data() const { return data_; }
    // The map on the board; none before the first showing.
    MapModel* Map() const { return map_.get(); }
    board::UIMapDisplayEditor& Board() const { return *board_; }
    TilesView& Tiles() const { return *tiles_; }
    PortsView& Ports() const { return *ports_; }
    NumbersView& Numbers() const { return *numbers_; }
    const std::vector<MapButton*>& MapButtons() const { return mapButtons_; }

    void Initialize() override;
    const WidgetIds<MapEditorWidget>& Parts() const { return *Owner().GetComponent<WidgetIds<MapEditorWidget>>(); }
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<UIMapEditorView>(*this); }
    // `hexTemplate` is the board's editor hex; it is kept, hidden, inside the layout.
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             std::shared_ptr<const MapEditorLook> look,
                                                             std::unique_ptr<platform::ui::Node> hexTemplate);

  private:
    void ChangeMode(EditModeType mode);
    void ClearPortPreviews();
    void ShowMap(std::shared_ptr<MapModel> map);
    using HexModel = BrimholtGameplay::Models::HexModel;
    HexModel* FindHex(const contract::Guid& hexId) const;
    void Redraw(const HexModel& hex);
    void RefreshPortPreview(const HexModel& hex);
    void HandleSetTile(HexModel& hex);
    void HandleDisableSetTile(HexModel& hex);
    void HandleClearTile(HexModel& hex);
    void HandleNumberSet(HexModel& hex);
    void HandleFogOfWarSet(HexModel& hex);
    void HandleRandomTileSet(HexModel& hex);
    void HandlePortSet(HexModel& hex);
    void WireControls();
    void BuildMapButtons();

    std::shared_ptr<const MapEditorLook> look_;
    UIMapEditorScreenData data_;
    EditModeType mode_ = EditModeType::None;
    contract::Guid selectedTile_;
    contract::Guid selectedPort_;
    std::int32_t numberToSet_ = 0;
    bool revealFog_ = false;
    double lastTap_ = 0;
    contract::Guid lastTapped_;
    std::vector<std::int32_t> maxPlayers_;
    std::shared_ptr<MapModel> map_;
    std::unique_ptr<board::UIMapDisplayEditor> board_;
    std::unique_ptr<TilesView> tiles_;
    std::unique_ptr<PortsView> ports_;
    std::unique_ptr<NumbersView> numbers_;
    MapBuilderOptionsView options_;
    std::vector<MapButton*> mapButtons_;
    platform::events::Event<MapModel&> saveClicked_;
    platform::events::Event<const std::string&> mapClicked_;
    platform::events::Event<> goHomeClicked_;
    platform::events::SubscriptionList controls_;
};

} // namespace gui
