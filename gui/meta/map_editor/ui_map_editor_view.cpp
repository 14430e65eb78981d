/*
 * Builds the map editor's widget tree and runs it: a board, five tabbed palettes and a top bar for
 * the name, the player count, the points and saving. BuildTemplate makes the tree as an inactive
 * template; Initialize then looks its parts up by id, sets up the board display and the palettes
 * on them, and has WireControls join the controls to their handlers. Setup, SetupMap and Generate
 * all lead to ShowMap, which keeps the map in map_ and gives the same object to the board. Saving
 * writes the bar's values into that map and raises it to the subscriber. Initialize must come
 * first, since the others use the parts and the board it prepares.
 */
#include "gui/meta/map_editor/ui_map_editor_view.hpp"

#include <algorithm>

#include "engine/core/board/grid_factory.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/input_box.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/layout_group.hpp"

namespace gui {

using platform::ui::Node;
using Id = MapEditorWidget;
using W = Widget<MapEditorWidget>;

// Both ids are parsed once here; Initialize compares them with the configured tiles' ids to see
// whether the palette still needs an entry for them.
const contract::Guid UIMapEditorView::SeaTileGuid = contract::Guid::Parse(board::UIMapDisplay::SeaTileGuid);
const contract::Guid UIMapEditorView::RandomTileGuid = contract::Guid::Parse(board::UIMapDisplay::RandomTileGuid);

namespace {

// BarHeight, PanelWidth and Inset are shared by the bar, the palettes and the board area, whose
// places are worked out from them in BuildTemplate. Changing one moves all the parts that border
// on it.
constexpr float BarHeight = 112;
constexpr float PanelWidth = 640;
constexpr float Inset = 24;
// Five tabs with gaps of 8 take 5 * 120 + 4 * 8 = 632 units, which just fits the panel's width of
// 640. A wider tab or a sixth one needs a wider panel.
constexpr Vec2 TabSize{120, 88};
// Four entries with the grid's gaps of 8 take 4 * 136 + 3 * 8 = 568 units, within the 608 that a
// panel has left after its margins of 16 on either side.
constexpr Vec2 ItemSize{136, 152};
constexpr platform::ui::Color EditorCanvas = platform::ui::Color::FromRgb(0x14263a);

// Scales the board's content so that the map's cells fill the area they lie in, centred, whatever the map's size:
// the cells, not the content's box, which holds more rows than a grid of hexes takes and a border round them.
class FitContent final : public platform::ui::Cloneable<FitContent>
{
  public:
    // Both references are set by BuildTemplate, and OnLayout does nothing while either is empty.
    platform::ui::NodeRef content;
    platform::ui::NodeRef cells; // the hexes' parent, stretched over the content

    // Works in three steps: find the bounds of the active cells, take the largest scale at which
    // they fit both ways, then shift the content so that their centre meets the area's. An early
    // return leaves the scale and position as they were.
    void OnLayout(platform::ui::LayoutContext&) override
    {
        Node* node = content.Get();
        Node* hexes = cells.Get();
        const Vec2 area = Owner().LocalSize();
        if (node == nullptr || hexes == nullptr || area.x <= 0 || area.y <= 0) {
            return;
        }
        // The cells' bounds in the content's space, from its top-left corner, y up; each cell's picture reaches a
        // little past its square.
        bool any = false;
        // These zeros are not bounds yet. The first active cell overwrites them, since any is
        // still false; otherwise the point 0, 0 would count as part of the map even when no cell
        // lies there.
        float left = 0, right = 0, top = 0, bottom = 0;
        for (const auto& child : hexes->Children()) {
            // Inactive cells are passed over, so hexes that the shown map does not use cannot make
            // it smaller.
            if (!child->ActiveSelf()) {
                continue;
            }
            const auto& t = child->Transform();
            // The longer side is used both ways, so the bounds hold a square round each cell. A
            // cell of 100 by 90 reaches 100 * 0.5 * 1.1 = 55 units from its centre in every
            // direction.
            const float half = std::max(t.sizeDelta.x, t.sizeDelta.y) * 0.5f * CellReach;
            const Vec2 at = t.anchoredPosition;
            left = any ? std::min(left, at.x - half) : at.x - half;
            right = any ? std::max(right, at.x + half) : at.x + half;
            top = any ? std::max(top, at.y + half) : at.y + half;
            bottom = any ? std::min(bottom, at.y - half) : at.y - half;
            any = true;
        }
        // Without an active cell, or with cells of no size, the divisions below would have zero
        // under the line.
        if (!any || right <= left || top <= bottom) {
            return;
        }
        // The smaller ratio wins, so nothing sticks out. An area of 800 by 600 and cells spanning
        // 0 to 400 across and 0 to -200 down give min(2, 3) = 2. The position then becomes x = 400
        // - 400 = 0 and y = -300 + 200 = -100, which leaves 100 units free above and below the
        // cells.
        const float scale = std::min(area.x / (right - left), area.y / (top - bottom));
        node->SetScale({scale, scale});
        // Anchored at the area's upper-left corner; the cells' centre goes to the area's centre.
        node->SetAnchoredPosition(
            {area.x * 0.5f - scale * (left + right) * 0.5f, -area.y * 0.5f - scale * (top + bottom) * 0.5f});
    }
    // The answer is yes every time, as the component keeps no record of the cells' places or of
    // the area's size to compare with.
    bool TakeChange() override { return true; }
    // The tree built here is a template. In a clone the two references have to lead to the clone's
    // own nodes, or its layout would scale the template's board.
    void RemapReferences(const platform::ui::CloneMap& map) override
    {
        content = Remap(content, map);
        cells = Remap(cells, map);
    }

  private:
    static constexpr float CellReach = 1.1f;
};

// The editor's fields take at most 40 characters.
WidgetSetup Field(std::string placeholder)
{
    return InputBox(std::move(placeholder), 40);
}

// Makes a dropdown out of a plain node: a face, a caption for the chosen text and an arrow. The
// returned function owns its copy of the options, so it can run after the caller's list is gone.
WidgetSetup Choice(std::vector<std::string> options)
{
    return [options = std::move(options)](Node& node) {
        node.AddComponent<platform::ui::Image>(look::Control, look::ButtonRadius);
        auto& dropdown = node.AddComponent<platform::ui::Dropdown>();
        Node& caption = node.CreateChild("Caption");
        // The caption stops 48 units short of the right edge to leave room for the arrow. That one
        // is 40 wide round a point 28 from the edge, so with a centred pivot it covers 8 to 48.
        caption.Stretch(24, 0, 48, 0);
        auto& text = caption.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::BodySize, false});
        text.SetAlignment(platform::ui::Alignment::MiddleLeft);
        text.SetWrap(false);
        Node& arrow = node.CreateChild("Arrow");
        arrow.EditTransform().anchorMin = arrow.EditTransform().anchorMax = {1, 0.5f};
        arrow.EditTransform().anchoredPosition = {-28, 0};
        arrow.EditTransform().sizeDelta = {40, 72};
        arrow.AddComponent<platform::ui::Text>("\xe2\x96\xbe", platform::ui::FontSpec{look::BodySize, true})
            .SetWrap(false);
        dropdown.captionText = caption.Ref();
        dropdown.SetOptions(options);
    };
}

// The column count is fixed, so entries added later go on into further rows and the palette grows
// downwards.
WidgetSetup Grid(Vec2 cell, int columns)
{
    return [cell, columns](Node& node) {
        auto& grid = node.AddComponent<platform::ui::GridLayoutGroup>();
        grid.cellSize = cell;
        grid.spacing = {8, 8};
        grid.columns = columns;
    };
}

WidgetSetup Column(float spacing)
{
    return [spacing](Node& node) {
        auto& column = node.AddComponent<platform::ui::VerticalLayoutGroup>();
        column.spacing = spacing;
        column.childAlignment = platform::ui::Alignment::UpperCenter;
    };
}

// An accent button takes both its face and its text colour from the accent pair, so the label
// keeps the colour meant for that face.
W Button(const char* name, Id id, Vec2 size, const char* text, bool accent = false)
{
    return W{.name = name,
             .id = id,
             .place = Place::Sized(size),
             .setup = widgets::StateButton(accent ? look::Accent : look::Control, accent ? look::OnAccent : look::Text,
                                           text)};
}

// The width of the accent ring round a chosen palette entry.
constexpr float MarkerRing = 6;

// A palette entry: its face is its button, with a picture (when it has one), a title and a marker ring.
template <class Item> WidgetSetup Entry(Vec2 size, bool picture)
{
    return [size, picture](Node& node) {
        // The state button is set up first because the entry's own node serves as the button. The
        // children made below follow whatever children it creates.
        widgets::StateButton(look::Control, look::Text)(node);
        auto& item = node.AddComponent<Item>();
        item.button = node.Ref();
        // The chosen entry is ringed in the accent colour on a lighter face, plain to see beside the others.
        Node& marker = node.CreateChild("Marker");
        // The ring is two stacked images: an accent one over the whole entry and a face set in by
        // MarkerRing on each side, which leaves a rim of 6 units. It is created before the picture
        // and the title so that they are drawn over it.
        marker.Stretch();
        marker.AddComponent<platform::ui::Image>(look::Accent, look::ButtonRadius).raycastTarget = false;
        Node& inner = marker.CreateChild("Face");
        inner.Stretch(MarkerRing, MarkerRing, MarkerRing, MarkerRing);
        inner.AddComponent<platform::ui::Image>(look::BlueFace, look::ButtonRadius - MarkerRing * 0.5f).raycastTarget =
            false;
        // The ring starts hidden, so a fresh clone of an entry shows as not chosen.
        marker.SetActive(false);
        item.marker = marker.Ref();
        if (picture) {
            Node& image = node.CreateChild("Image");
            image.EditTransform().anchorMin = image.EditTransform().anchorMax = {0.5f, 1};
            image.EditTransform().pivot = {0.5f, 1};
            image.EditTransform().anchoredPosition = {0, -8};
            // The picture is a square of size.x - 40. For an entry of 136 by 152 that is 96 units,
            // reaching from 8 to 104 below the top edge.
            image.EditTransform().sizeDelta = {size.x - 40, size.x - 40};
            image.AddComponent<platform::ui::Image>().raycastTarget = false;
            item.image = image.Ref();
        }
        Node& title = node.CreateChild("Title");
        if (picture) {
            // The title starts size.x - 28 below the top: 108 for an entry 136 wide, 4 units under
            // the picture. With 4 kept free at the bottom, a height of 152 leaves it 40.
            title.Stretch(4, size.x - 28, 4, 4);
        } else {
            title.Stretch(4, 4, 4, 4);
        }
        auto& text = title.AddComponent<platform::ui::Text>(
            "", platform::ui::FontSpec{picture ? look::CaptionSize : look::BodySize, true});
        text.SetAlignment(platform::ui::Alignment::MiddleCenter);
        text.SetWrap(false);
        item.title = title.Ref();
    };
}

// A tab of the palettes: the open one shows a lighter face with an accent bar under its label.
W Tab(const char* name, Id id, const char* text)
{
    return W{.name = name,
             .id = id,
             .place = Place::Sized(TabSize),
             .setup =
                 All({widgets::StateButton(look::Control, look::Text, text), [](Node& node) {
                          // This setup comes after StateButton's in the list, because it needs the
                          // UIButtonWithStates component and the Label child to be there already.
                          Node& selected = node.CreateChild("Selected");
                          selected.Stretch();
                          selected.AddComponent<platform::ui::Image>(look::BlueFace, look::ButtonRadius).raycastTarget =
                              false;
                          Node& bar = selected.CreateChild("Bar");
                          bar.EditTransform().anchorMin = {0, 0};
                          bar.EditTransform().anchorMax = {1, 0};
                          bar.EditTransform().pivot = {0.5f, 0};
                          // The bar is stretched across the tab, less one corner radius at each
                          // end, so that it does not run into the rounded corners.
                          bar.EditTransform().sizeDelta = {-2 * look::ButtonRadius, MarkerRing};
                          bar.AddComponent<platform::ui::Image>(look::Accent).raycastTarget = false;
                          selected.SetActive(false);
                          // The button's states block gets the node as its selected state; nothing
                          // else here turns it on.
                          node.GetComponent<UIButtonWithStates>()->statesBlock.selectedState = selected.Ref();
                          // The label stays over whichever face shows.
                          for (std::size_t i = 0; i < node.ChildCount(); ++i) {
                              if (node.Child(i)->Name() == "Label") {
                                  // Moving the label changes the order of the children being
                                  // looped over, so the loop ends right after it.
                                  node.Child(i)->SetAsLastSibling();
                                  break;
                              }
                          }
                      }})};
}

// Hints start hidden. Initialize hands the three of them both to the tiles palette and to
// options_.
W Tooltip(const char* name, Id id, const char* text)
{
    return W{.name = name,
             .id = id,
             .place = Place::Bottom(96, 0, 0),
             .setup = widgets::Label(text, look::CaptionSize),
             .active = false};
}

// Each panel fills the same area and starts hidden; Initialize pairs it with its tab, so that one
// can be opened in place of another.
W Panel(const char* name, Id id, std::vector<W> children)
{
    return W{.name = name,
             .id = id,
             .place = Place::Stretch(16, 16, 16, 16),
             .children = std::move(children),
             .active = false};
}

// Keeps the order of the numbers, so a dropdown's index is also the index of the number behind the
// text. OnSaveClicked relies on this to turn a choice back into a value.
std::vector<std::string> Texts(auto numbers)
{
    std::vector<std::string> texts;
    for (const auto number : numbers) {
        texts.push_back(std::to_string(number));
    }
    return texts;
}

} // namespace

// Describes the whole tree first, builds it in one go, and only then adds what needs finished
// nodes: the fitting component, the hex template and the view itself. The caller owns the inactive
// root. A null hexTemplate is accepted here, but Initialize then throws. look has to be set, since
// Initialize reads the layout from it.
std::unique_ptr<Node> UIMapEditorView::BuildTemplate(UIAnimationProvider& animations,
                                                     std::shared_ptr<const MapEditorLook> look,
                                                     std::unique_ptr<Node> hexTemplate)
{
    std::vector<std::int32_t> players;
    // Gives the eight entries 2 to 9. Initialize fills maxPlayers_ with the same range in the same
    // order, and the two must change together, along with the clamp in OnSaveClicked.
    for (std::int32_t n = 2; n <= 9; ++n) {
        players.push_back(n);
    }
    // The controls with an id are looked up again by Initialize, WireControls or OnSaveClicked;
    // the two captions beside the dropdowns need none.
    const W topBar{
        .name = "TopBar",
        .id = Id::TopBar,
        .place = Place::Top(BarHeight, 16, Inset),
        .setup = widgets::Row(16),
        .children = {
            Button("Home", Id::Home, {200, 88}, "Home"),
            W{.name = "NameField", .id = Id::NameField, .place = Place::Sized({520, 88}), .setup = Field("Map name")},
            W{.name = "PlayersLabel",
              .place = Place::Sized({120, 88}),
              .setup = widgets::Label("Players", look::BodySize)},
            W{.name = "Players",
              .id = Id::PlayersDropdown,
              .place = Place::Sized({136, 88}),
              .setup = Choice(Texts(players))},
            W{.name = "PointsLabel",
              .place = Place::Sized({120, 88}),
              .setup = widgets::Label("Points", look::BodySize)},
            W{.name = "Points",
              .id = Id::VictoryDropdown,
              .place = Place::Sized({136, 88}),
              .setup = Choice(Texts(VictoryPoints))},
            Button("Save", Id::Save, {220, 88}, "Save", true)}};
    // The tabs lie above the panels in the same column: OptionsContent begins TabSize.y + 16 = 104
    // units down, 16 below them.
    const W tabs{.name = "Tabs",
                 .place = Place::Top(TabSize.y, 0, 0),
                 .setup = widgets::Row(8),
                 .children = {Tab("TilesTab", Id::TilesTab, "Tiles"), Tab("PortsTab", Id::PortsTab, "Ports"),
                              Tab("NumbersTab", Id::NumbersTab, "Dice"), Tab("ToolsTab", Id::ToolsTab, "Tools"),
                              Tab("MapsTab", Id::MapsTab, "Maps")}};
    // The five panels lie over one another here. The tiles and numbers palettes keep a strip free
    // at the bottom: 104 units for a hint of 96, and 120 for the number field of 88 with its
    // margin. The tiles grid already holds the fog entry, as that one comes from no configuration;
    // the other entries are added at run time.
    const W content{.name = "OptionsContent",
                    .id = Id::OptionsContent,
                    .place = Place::Stretch(0, TabSize.y + 16, 0, 0),
                    .setup = widgets::Panel(),
                    .children = {Panel("TilesPanel", Id::TilesPanel,
                                       {W{.name = "TilesContent",
                                          .id = Id::TilesContent,
                                          .place = Place::Stretch(0, 0, 0, 104),
                                          .setup = Grid(ItemSize, 4),
                                          .children = {W{.name = "FogOfWar",
                                                         .id = Id::FogItem,
                                                         .place = Place::Sized(ItemSize),
                                                         .setup = All({Entry<ItemSelectView>(ItemSize, true),
                                                                       [](Node& node) {
                                                                           node.GetComponent<ItemSelectView>()
                                                                               ->title.Get()
                                                                               ->GetComponent<platform::ui::Text>()
                                                                               ->SetText("Fog");
                                                                       }})}}},
                                        Tooltip("DisabledTooltip", Id::DisabledTooltip,
                                                "Tap a hex to lay the tile; tap it twice quickly to keep first "
                                                "buildings off it."),
                                        Tooltip("MysteryTooltip", Id::MysteryTooltip,
                                                "Tap a tile to hide it under fog until found."),
                                        Tooltip("RandomTooltip", Id::RandomTooltip,
                                                "A random tile draws its terrain when the game begins.")}),
                                 Panel("PortsPanel", Id::PortsPanel,
                                       {W{.name = "PortsContent",
                                          .id = Id::PortsContent,
                                          .place = Place::Stretch(),
                                          .setup = Grid(ItemSize, 4)}}),
                                 Panel("NumbersPanel", Id::NumbersPanel,
                                       {W{.name = "NumbersContent",
                                          .id = Id::NumbersContent,
                                          .place = Place::Stretch(0, 0, 0, 120),
                                          .setup = Grid({96, 96}, 5)},
                                        W{.name = "NumberField",
                                          .id = Id::NumberField,
                                          .place = Place::Bottom(88, 8, 0),
                                          .setup = Field("Type a number")}}),
                                 Panel("ToolsPanel", Id::ToolsPanel,
                                       {W{.name = "Tools",
                                          .place = Place::Stretch(),
                                          .setup = Column(16),
                                          .children = {Button("ClearTool", Id::ClearTool, {480, 88}, "Clear a hex"),
                                                       Button("RandomTool", Id::RandomTool, {480, 88}, "Random tile"),
                                                       Button("RevealFog", Id::RevealFog, {480, 88}, "Reveal the fog"),
                                                       Button("Generate", Id::Generate, {480, 88}, "New empty map")}}}),
                                 Panel("MapsPanel", Id::MapsPanel,
                                       {W{.name = "MapsContent",
                                          .id = Id::MapsContent,
                                          .place = Place::Stretch(),
                                          .setup = Column(16)}})}};
    // Holds the models that palette entries and map buttons are cloned from. The group is inactive
    // and has no size, so it neither shows nor takes room. Each model is inactive itself too, so a
    // clone has to be switched on.
    const W templates{.name = "Templates",
                      .place = Place::Sized({0, 0}),
                      .children = {W{.name = "TileItem",
                                     .id = Id::TileItem,
                                     .place = Place::Sized(ItemSize),
                                     .setup = Entry<ItemSelectView>(ItemSize, true),
                                     .active = false},
                                   W{.name = "PortItem",
                                     .id = Id::PortItem,
                                     .place = Place::Sized(ItemSize),
                                     .setup = Entry<ItemSelectView>(ItemSize, true),
                                     .active = false},
                                   W{.name = "NumberItem",
                                     .id = Id::NumberItem,
                                     .place = Place::Sized({96, 96}),
                                     .setup = Entry<NumberSelectedView>({96, 96}, false),
                                     .active = false},
                                   W{.name = "MapButton",
                                     .id = Id::MapButtonTemplate,
                                     .place = Place::Sized({480, 88}),
                                     .setup = Entry<MapButton>({480, 88}, false),
                                     .active = false},
                                   W{.name = "HexTemplate", .id = Id::HexTemplate, .active = false}},
                      .active = false};
    // The board's left inset is 24 + 640 + 24 = 688, the palettes' width with a margin on both
    // sides. The options column hangs on the left edge with a height of the parent's less 112 + 32
    // + 24 = 168 and its centre 60 below the middle. That puts its top 144 below the parent's top
    // and its bottom 24 above the parent's bottom, level with the board area.
    const W spec{
        .name = "UIMapEditorView",
        .id = Id::Backdrop,
        .place = Place::Stretch(),
        // Darker than the sea, so that every sea cell of the grid shows as a place to paint on.
        .setup = widgets::Panel(EditorCanvas, 0),
        // The board first: its outer water tiles reach past its area, and the bar and the palettes lie over them,
        // to the eye and to taps.
        .children = {W{.name = "BoardArea",
                       .id = Id::BoardArea,
                       .place = Place::Stretch(Inset + PanelWidth + Inset, BarHeight + 32, Inset, Inset),
                       .children = {W{.name = "BoardContent",
                                      .id = Id::BoardContent,
                                      .place = {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100}},
                                      .children = {W{.name = "Hexes", .id = Id::Hexes, .place = Place::Stretch()}}}}},
                     W{.name = "Options",
                       .id = Id::Options,
                       .place = {{0, 0},
                                 {0, 1},
                                 {0, 0.5f},
                                 {Inset, -(BarHeight + 32 - Inset) * 0.5f},
                                 {PanelWidth, -(BarHeight + 32 + Inset)}},
                       .children = {tabs, content}},
                     topBar, templates},
        .active = false};
    auto root = std::make_unique<Node>();
    Build(*root, spec);
    // The id table is on the root only after Build has run, so this lookup cannot come earlier.
    const auto& ids = *root->GetComponent<WidgetIds<MapEditorWidget>>();
    // The component goes on the area, not on the content, because it measures its owner and scales
    // the content inside it.
    auto& fit = ids.Node(Id::BoardArea).AddComponent<FitContent>();
    fit.content = ids.Node(Id::BoardContent).Ref();
    fit.cells = ids.Node(Id::Hexes).Ref();
    if (hexTemplate) {
        ids.Node(Id::HexTemplate).AddChild(std::move(hexTemplate));
    }
    root->AddComponent<UIMapEditorView>(animations, std::move(look));
    return root;
}

// Turns the tree into a working screen. The order matters: the board and the palettes are built
// first, then the tabs, then the controls whose handlers use them, and the click that opens the
// first tab comes last.
void UIMapEditorView::Initialize()
{
    UIScreenView::Initialize();
    const auto& ids = Parts();
    Node& hexHolder = ids.Node(Id::HexTemplate);
    // BuildTemplate adds the hex template only when it was given one, so a missing one is reported
    // here, before the board takes the holder's first child.
    if (hexHolder.Children().empty()) {
        throw std::logic_error("The map editor has no hex template.");
    }
    board::UIMapDisplay::Template board;
    board.hexesContent = &ids.Node(Id::Hexes);
    board.mainContent = &ids.Node(Id::BoardContent);
    // The content is as large as the shown map's own cells (a loaded map may be smaller than a new one's grid), so
    // that the map fills the area rather than lying in a corner of an empty grid.
    board.settings = {1, 1};
    board.layout = look_->layout;
    // The editor shows the whole map at once: a border of half a tile is enough room round it.
    const float border = static_cast<float>(board.layout.childSize) * 0.5f;
    // For a childSize of 100 the border is 50 units each way. FitContent goes by the cells and
    // leaves this border out of its bounds.
    board.layout.additionalMapBorder = {border, border};
    board_ = std::make_unique<board::UIMapDisplayEditor>(board, *hexHolder.Children().front());
    board_->Initialize();
    board_->Setup([this](const contract::Guid& id) { OnHexClicked(id); });

    tiles_ = std::make_unique<TilesView>(
        TilesView::Parts{&ids.Node(Id::TileItem), &ids.Node(Id::TilesContent), &ids.Get<ItemSelectView>(Id::FogItem),
                         &ids.Node(Id::DisabledTooltip), &ids.Node(Id::MysteryTooltip), &ids.Node(Id::RandomTooltip)});
    ports_ = std::make_unique<PortsView>(ids.Node(Id::PortItem), ids.Node(Id::PortsContent));
    numbers_ = std::make_unique<NumbersView>(ids.Node(Id::NumberItem), ids.Node(Id::NumbersContent));
    // Looks up a picture by its address and falls back to NoSprite when the look has no lookup
    // function. It holds its own share of the look.
    const auto sprite = [look = look_](std::string_view address) {
        return look->sprites ? look->sprites(address) : platform::ui::NoSprite;
    };
    std::vector<app::config::TileConfig> tiles;
    std::vector<app::config::PortConfig> ports;
    // Without meta data both lists stay empty: the ports palette then has no entries, and the
    // tiles palette gets just the two added below. Those additions go into the local list, not
    // into the configuration.
    if (look_->metaData) {
        tiles = look_->metaData->TilesConfig.GetConfigs();
        ports = look_->metaData->PortConfigsScriptable.GetConfigs();
    }
    // The rules' tiles know neither the sea nor the random tile; the palette offers both after the terrains.
    const auto has = [&tiles](const contract::Guid& id) {
        // Captures the list by reference, so the second check also sees what the first one added.
        return std::any_of(tiles.begin(), tiles.end(), [&id](const auto& tile) { return tile.Id == id; });
    };
    if (!has(SeaTileGuid)) {
        tiles.push_back({"Sea", SeaTileGuid, look_->seaSprite, {}, false});
    }
    if (!has(RandomTileGuid)) {
        tiles.push_back({"Random", RandomTileGuid, look_->randomSprite, {}, false});
    }
    // The picture function refers to the local sprite, so it may be called only while Setup runs,
    // not kept for later. The selection handler captures this instead and can be kept.
    tiles_->Setup([this](const contract::Guid& id) { OnTileSelected(id); }, tiles,
                  [&sprite](const app::config::TileConfig& tile) { return sprite(tile.Sprite); });
    // The fog entry shows the fog as the board draws it.
    if (auto* fog = ids.Get<ItemSelectView>(Id::FogItem).image.Get()) {
        fog->GetComponent<platform::ui::Image>()->SetSprite(sprite(look_->fogSprite));
    }
    ports_->Setup([this](const contract::Guid& id) { OnPortSelected(id); }, ports,
                  [&sprite](const app::config::PortConfig& port) { return sprite(port.Image); });
    numbers_->Setup([this](const std::int32_t& number) { OnNumberSelected(number); });

    // The order counts: the first pair is the tab opened at the end of Initialize.
    const std::pair<Id, Id> tabs[] = {{Id::TilesTab, Id::TilesPanel},
                                      {Id::PortsTab, Id::PortsPanel},
                                      {Id::NumbersTab, Id::NumbersPanel},
                                      {Id::ToolsTab, Id::ToolsPanel},
                                      {Id::MapsTab, Id::MapsPanel}};
    // Starting from an empty value keeps tabs from being listed twice if this runs again.
    options_ = {};
    for (const auto& [tab, panel] : tabs) {
        Node& node = ids.Node(tab);
        // A component already on the tab is used again, so a tab never carries two of them.
        auto* option = node.GetComponent<MapBuilderOptionSelectedView>();
        if (option == nullptr) {
            option = &node.AddComponent<MapBuilderOptionSelectedView>();
        }
        option->panel = ids.Node(panel).Ref();
        option->button = node.Ref();
        options_.options.push_back(option);
    }
    options_.content = &ids.Node(Id::OptionsContent);
    options_.tooltips = {&ids.Node(Id::DisabledTooltip), &ids.Node(Id::MysteryTooltip), &ids.Node(Id::RandomTooltip)};
    // The callback sets the edit mode back to None, so that a tool picked earlier does not stay in
    // force.
    options_.Setup([this] { mode_ = EditModeType::None; });

    maxPlayers_.clear();
    for (std::int32_t n = 2; n <= 9; ++n) {
        // Index 0 stands for 2 players and index 7 for 9, as in the dropdown's texts.
        maxPlayers_.push_back(n);
    }
    WireControls();
    // The tiles are the first thing a new map needs.
    options_.options.front()->OnClick();
}

// Subscribes the buttons and the two text fields. It runs after the palettes are built, since the
// fog handler uses tiles_.
void UIMapEditorView::WireControls()
{
    const auto& ids = Parts();
    const auto click = [&ids](Id id) -> platform::events::Event<>& {
        return ids.Get<UIButtonWithStates>(id).OnClick();
    };
    // Old subscriptions go first; otherwise a second call would make each click run its handler
    // twice.
    controls_.Clear();
    controls_.Add(click(Id::Home).Subscribe([this] { GoHome(); }));
    controls_.Add(click(Id::Save).Subscribe([this] { OnSaveClicked(); }));
    controls_.Add(click(Id::ClearTool).Subscribe([this] { SetClearEdit(); }));
    controls_.Add(click(Id::RandomTool).Subscribe([this] { SetRandomTileEdit(); }));
    controls_.Add(click(Id::RevealFog).Subscribe([this] { RevealFogOfWar(); }));
    controls_.Add(click(Id::Generate).Subscribe([this] { Generate(); }));
    controls_.Add(click(Id::FogItem).Subscribe([this] {
        // The fog entry is part of the template and not made from a tile configuration, so the
        // palette is told of the click here before the edit mode changes.
        tiles_->OnFogOfWarClicked();
        SetFogOfWarEdit();
    }));
    controls_.Add(
        ids.Get<platform::ui::InputField>(Id::NameField).ValueChanged().Subscribe([this](const std::string& name) {
            OnMapNameChanged(name);
        }));
    // The number is read when editing ends, not at each keystroke as the name is. Typing 12 is
    // thus taken as 12 and not first as 1.
    controls_.Add(
        ids.Get<platform::ui::InputField>(Id::NumberField).EndEdit().Subscribe([this](const std::string& text) {
            UpdateNumber(text);
        }));
}

// The data is stored before the buttons are made, because BuildMapButtons reads the names from
// data_. Generate then replaces whatever map was shown before.
void UIMapEditorView::Setup(UIMapEditorScreenData data)
{
    data_ = std::move(data);
    BuildMapButtons();
    Generate();
}

// Makes the list anew from data_.MapNames, one button for each name in that order. An empty list
// just removes the old buttons.
void UIMapEditorView::BuildMapButtons()
{
    const auto& ids = Parts();
    // The old nodes are destroyed through their buttons, and the pointers are cleared right after,
    // so that mapButtons_ does not keep any that lead to destroyed nodes.
    for (auto* button : mapButtons_) {
        button->Owner().Destroy();
    }
    mapButtons_.clear();
    for (const auto& name : data_.MapNames) {
        Node& node = ids.Node(Id::MapsContent).AddChild(ids.Node(Id::MapButtonTemplate).Clone());
        auto& button = *node.GetComponent<MapButton>();
        // The clone comes from an inactive model, so it is filled in while hidden and switched on
        // once its name and mark are set.
        button.Setup(name, [this](const std::string& mapName) { OnMapClicked(mapName); });
        button.SetSelected(false);
        node.SetActive(true);
        mapButtons_.push_back(&button);
    }
}

// Replaces the current map with a new grid of MapSizeX by MapSizeY. The text in the name field is
// left alone, so a name already typed stays for the new map.
void UIMapEditorView::Generate()
{
    BrimholtGameplay::Board::GridGenerationSettings settings{MapSizeX, MapSizeY};
    ShowMap(std::make_shared<MapModel>(BrimholtGameplay::Board::GridFactory{}.Generate(settings)));
}

// Works on a copy, so the caller's map need only last for the call. The copy keeps the map's id,
// and a later save therefore goes out under it.
void UIMapEditorView::SetupMap(const MapModel& map)
{
    ShowMap(std::make_shared<MapModel>(map));
    Parts().Get<platform::ui::InputField>(Id::NameField).SetText(map.Name, false);
}

// The one place where the shown map changes. map must not be null, as its hexes are read below.
void UIMapEditorView::ShowMap(std::shared_ptr<MapModel> map)
{
    map_ = std::move(map);
    board::UIGameScreenData data;
    // The board and the view share this one object, so what either changes in it is what
    // OnSaveClicked sends.
    data.Map = map_;
    board_->SetupMapData(std::move(data));
    // Views of the pool may still ring a candidate of the map before.
    for (const auto& hex : map_->Hexes) {
        RefreshPortPreview(hex);
    }
}

// Empties the name field alone; the map and its buttons stay until the next Setup replaces them.
void UIMapEditorView::Clear()
{
    Parts().Get<platform::ui::InputField>(Id::NameField).SetText("", false);
}

void UIMapEditorView::HideAllViews()
{
    options_.DeselectAll();
}

// Copies the bar's values into the map and raises it. Before a map has been shown there is nothing
// to save, and the click is ignored.
void UIMapEditorView::OnSaveClicked()
{
    if (!map_) {
        return;
    }
    const auto& ids = Parts();
    // The name is taken as typed. The mediator puts a default in place of an empty one or one made
    // of spaces.
    map_->Name = ids.Get<platform::ui::InputField>(Id::NameField).GetText();
    const auto players = ids.Get<platform::ui::Dropdown>(Id::PlayersDropdown).Value();
    const auto points = ids.Get<platform::ui::Dropdown>(Id::VictoryDropdown).Value();
    // The dropdown gives an index, not a number: index 3 means 2 + 3 = 5 players. The clamp turns
    // a negative index into 0 and one past the end into the last entry, so that at() finds a
    // value; its bounds follow the eight player counts and the five point values.
    map_->MaxPlayers = maxPlayers_.at(static_cast<std::size_t>(std::clamp<int>(players, 0, 7)));
    map_->VictoryPoints = VictoryPoints.at(static_cast<std::size_t>(std::clamp<int>(points, 0, 4)));
    map_->SizeX = MapSizeX;
    map_->SizeY = MapSizeY;
    // The map itself is passed, not a copy, and the mediator's handler takes it by reference to
    // fill in a missing id or name. All fields have to be set before this line.
    saveClicked_.Raise(*map_);
}

} // namespace gui
