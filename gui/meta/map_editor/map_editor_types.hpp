#pragma once
// The map editor's tools, the data it is shown with and the parts of its layout.
#include <cstdint>
#include <string>
#include <vector>

namespace gui {

enum class EditModeType : std::int32_t {
    None = 0,
    SetTile = 1,
    Clear = 2,
    SetNumber = 3,
    SetFogOfWar = 4,
    SetRandomTile = 5,
    SetPort = 6,
};

// The names of the maps that come with the client.
struct UIMapEditorScreenData
{
    std::vector<std::string> MapNames;
};

enum class MapEditorWidget : std::uint8_t {
    Backdrop,
    BoardArea,
    BoardContent,
    Hexes,
    HexTemplate,
    TopBar,
    Home,
    NameField,
    PlayersDropdown,
    VictoryDropdown,
    Save,
    Options,
    OptionsContent,
    TilesTab,
    PortsTab,
    NumbersTab,
    ToolsTab,
    MapsTab,
    TilesPanel,
    TilesContent,
    TileItem,
    FogItem,
    DisabledTooltip,
    MysteryTooltip,
    RandomTooltip,
    PortsPanel,
    PortsContent,
    PortItem,
    NumbersPanel,
    NumbersContent,
    NumberItem,
    NumberField,
    ToolsPanel,
    ClearTool,
    RandomTool,
    RevealFog,
    Generate,
    MapsPanel,
    MapsContent,
    MapButtonTemplate,
};

} // namespace gui
