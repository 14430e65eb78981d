/*
 * Builds the node tree of the board screen from one declarative spec and registers the screen with
 * it. BuildTemplate describes nodes, places and setup steps, lets Build create them, and then
 * fills in the references that tie each bubble to its own buttons, which needs the finished tree.
 * Panels, banner and bubbles start inactive, so at first only the board's viewport shows. The same
 * top and bottom margins feed the free area, the bubbles' anchors and the panels' places, so
 * changing one constant moves several parts together.
 */
#include "gui/board/game_screen/ui_game_screen_view.hpp"

#include "gui/board/camera/board_pan.hpp"
#include "gui/board/game_screen/board_free_area.hpp"
#include "gui/board/game_screen/bubble_anchor.hpp"
#include "gui/board/game_screen/game_screen_mediator.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

#include <algorithm>

namespace gui::board {

namespace {

// The HUD's players row ends 160 units below the top edge: the set-up's hint and legend lie below it.
constexpr float ClearOfTheHudTop = TopBandTop;
// The card banner's band under the players row: clear of the barbarians' track on the left and of the side
// buttons on the right.
constexpr float BannerHeight = 104;
// The banner stretches with its parent, so these two insets turn into a size change and a shift.
// With a parent 1920 wide, the width is 1920 - (640 + 160) = 1120 and the centre moves (640 - 160)
// / 2 = 240 to the right, to 1200. The banner then spans 640 to 1760, which leaves 160 on the
// right.
constexpr float BannerLeft = 640;
constexpr float BannerRight = 160;
// The set-up's hint and heat-map legend lie under the players row, the resource bar and the turn's panel along the
// bottom.
constexpr float BoardClearOfTheTop = ClearOfTheHudTop + 84 + 16 + 56 + 16;
// The sum is the top margin, the hint's height of 84, a gap of 16, the legend's height of 56 and a
// last gap of 16: 176 + 84 + 16 + 56 + 16 = 348. The check stops the build if a height changes
// here but not in the shared band constant.
static_assert(BoardClearOfTheTop == TopBandBottom);
constexpr float BoardClearOfTheBottom = BottomBandHeight;

using platform::ui::Node;
using platform::ui::NodeRef;
using platform::ui::Vec2;
using W = Widget<GameScreenWidget>;
using T = GameScreenWidget;

// Two buttons of 240 with centres at -130 and 130 cover -250 to -10 and 10 to 250, which leaves a
// gap of 20 and a margin of 50 on each side.
constexpr Vec2 ConfirmSize{600, 230};
// The three buttons are not spread evenly, so a new width needs new offsets: road covers -170 ±
// 100, bridge 50 ± 100 and cancel 220 ± 60. That gives -270 to -70, -50 to 150 and 160 to 280,
// inside the half width of 300.
constexpr Vec2 ChooseSize{600, 250};
// Buttons of 200 at -106 and 106 leave 12 between them and 24 at each side; a height of 136 around
// 96 leaves 20 above and below.
constexpr Vec2 TileBubbleSize{460, 136};
constexpr Vec2 ButtonSize{240, 96};
// The cancel of a choice of tiles, above the resource bar at the left edge: over the open sea beside the land, which
// the camera centres, and clear of its lowest row, which may be the one to choose.
constexpr Place CancelPlace{{0, 0}, {0, 0}, {0, 0}, {24, 180}, {280, 96}};

// Returns a setup step instead of acting at once, so the anchor is added when the node is built.
// The values are captured by copy because the step runs after this call has returned.
WidgetSetup Anchored(float gap, bool keepInside = true)
{
    return [gap, keepInside](Node& node) {
        auto& anchor = node.AddComponent<BubbleAnchor>();
        anchor.gap = gap;
        anchor.keepInside = keepInside;
        // A bubble kept inside gets margins of 176 at the top and 166 at the bottom. The top
        // margin is the start of the hint's band, not its end at 348, so this margin does not hold
        // a bubble below the hint or the legend. Without keepInside both margins are 0, as for the
        // backdrop, which has to stay on its place.
        anchor.clearTop = keepInside ? ClearOfTheHudTop : 0;
        anchor.clearBottom = keepInside ? BoardClearOfTheBottom : 0;
    };
}

// A tile bubble: confirm and cancel side by side, named as on every other bubble.
W TileBubble(const char* name, T id, const GameScreenLook& look)
{
    // The order of the children is a contract: BuildTemplate takes child 0 as confirm and child 1
    // as cancel, since these buttons carry no id of their own. The labels are fetched while the
    // spec is made, so gameString must already be set.
    return W{
        .name = name,
        .id = id,
        .place = Place::Centered(TileBubbleSize),
        .setup = All({widgets::PopupPanel(), Anchored(56),
                      [](Node& node) { node.AddComponent<UIConfirmationRaidPopupView>(); }}),
        .children = {W{.name = "Confirm",
                       .place = Place::Centered({200, 96}, {-106, 0}),
                       .setup = widgets::StateButton(look::Accent, look::OnAccent, look.gameString("confirm_button"))},
                     W{.name = "Cancel",
                       .place = Place::Centered({200, 96}, {106, 0}),
                       .setup = widgets::StateButton(look::Refuse, look::Text, look.gameString("cancel_button"))}},
        .active = false};
}

// Every id built with TileBubble belongs in this list as well. A bubble left out would be built,
// but its button references would stay unset.
constexpr T TileBubbles[] = {T::ConfirmRaid, T::ConfirmUnraid, T::ConfirmSiege, T::ConfirmMerchant};

} // namespace

// Returns a new list on each call, so a look can take it and change entries without affecting
// another look.
std::vector<platform::ui::Color> GameScreenLook::DefaultHeatColors()
{
    using platform::ui::Color;
    return {Color::FromRgb(0x2e75b6), Color::FromRgb(0x9ccc65), Color::FromRgb(0xf9a825), Color::FromRgb(0xef6c00),
            Color::FromRgb(0xc0392b)};
}

// The look must not be null, since the labels are read from it during the call. The animations are
// captured by reference and have to outlive the build; the look is shared and kept by the view
// component.
std::unique_ptr<Node> UIGameScreenView::BuildTemplate(UIAnimationProvider& animations,
                                                      std::shared_ptr<const GameScreenLook> look)
{
    auto root = std::make_unique<Node>();
    // Tile bubbles' buttons share ids by position: each bubble gets its own pair.
    const W spec{
        .name = "UIGameScreenView",
        .id = T::Root,
        .place = Place::Stretch(),
        .setup = [&animations, look](Node& node) { node.AddComponent<UIGameScreenView>(animations, look); },
        .children = {
            W{.name = "Viewport",
              .id = T::Viewport,
              .place = Place::Stretch(),
              .setup =
                  [](Node& node) {
                      // Drags anywhere over the board pan it, also over the open sea around it.
                      node.AddComponent<platform::ui::Image>(look::SeaDark);
                      // The component is added without a target to move; its content is set to an
                      // empty reference once the tree is built.
                      node.AddComponent<camera::BoardPan>();
                  },
              // The camera's viewport is the part of the screen the panels shown over the board leave free,
              // measured as they are laid out: it frames the island and each offer there.
              .children = {W{.name = "Shaker",
                             .id = T::Shaker,
                             .place = Place::Stretch(),
                             .children = {W{.name = "FreeArea",
                                            .id = T::FreeArea,
                                            .place = Place::Stretch(0, BoardClearOfTheTop, 0, BoardClearOfTheBottom),
                                            .setup = [](Node& node) { node.AddComponent<BoardFreeArea>(); }}}}}},
            W{.name = "HeatMapInfo",
              .id = T::HeatMapInfo,
              .place = Place::Top(84, ClearOfTheHudTop, 420),
              .setup = All({widgets::Panel(), CoversBoard}),
              .children = {W{.name = "Text",
                             .id = T::HeatMapInfoText,
                             .place = Place::Stretch(24, 8, 24, 8),
                             .setup = widgets::Label("", look::BodySize)}},
              .active = false},
            W{.name = "HeatMapLegend",
              .id = T::HeatMapPanel,
              .place = {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(ClearOfTheHudTop + 84 + 16)}, {640, 56}},
              .setup = All({widgets::Panel(), CoversBoard,
                            [&animations](Node& node) { node.AddComponent<UIHeatMapPanel>(&animations); }}),
              .active = false},
            W{.name = "Banner",
              .id = T::Banners,
              // Under the players row, right of the barbarians' track and left of the side buttons.
              .place = {{0, 1},
                        {1, 1},
                        {0.5f, 1},
                        {(BannerLeft - BannerRight) * 0.5f, -ClearOfTheHudTop},
                        {-(BannerLeft + BannerRight), BannerHeight}},
              .setup = All({widgets::Panel(), CoversBoard}),
              .children = {W{.name = "Text",
                             .id = T::BannerText,
                             .place = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-56, 0}, {-160, -16}},
                             .setup = widgets::Label("", look::BodySize)},
                           W{.name = "Cancel",
                             .id = T::BannerCancel,
                             .place = {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {88, 88}},
                             .setup = widgets::GlyphButton("✕", look::Refuse)}},
              .active = false},
            W{.name = "CancelRaid",
              .id = T::CancelPreviewRaid,
              .place = CancelPlace,
              .setup = All({widgets::StateButton(look::Refuse, look::Text, "✕"), CoversBoard}),
              .active = false},
            W{.name = "CancelUnraid",
              .id = T::CancelPreviewUnraid,
              .place = CancelPlace,
              .setup = All({widgets::StateButton(look::Refuse, look::Text, "✕"), CoversBoard}),
              .active = false},
            W{.name = "CancelMerchant",
              .id = T::CancelPreviewMerchant,
              .place = CancelPlace,
              .setup = All({widgets::StateButton(look::Refuse, look::Text, "✕"), CoversBoard}),
              .active = false},
            W{.name = "Bubbles",
              .id = T::BubbleLayer,
              .place = Place::Stretch(),
              .children = {
                  W{.name = "Backdrop",
                    .id = T::ConfirmBackground,
                    .place = Place::Centered({240, 240}),
                    .setup = All({[](Node& node) {
                                      // The backdrop is only a tint around the chosen place. If it
                                      // took presses, its 240 by 240 square would swallow taps
                                      // meant for the board beneath it.
                                      node.AddComponent<platform::ui::Image>(look::Accent.WithAlpha(0.35f), 120)
                                          .raycastTarget = false;
                                  },
                                  Anchored(0, false)}),
                    .active = false},
                  W{.name = "ConfirmBuilding",
                    .id = T::ConfirmBuilding,
                    .place = Place::Centered(ConfirmSize),
                    .setup = All({widgets::PopupPanel(), Anchored(72),
                                  [](Node& node) { node.AddComponent<UIConfirmBuildingPopupView>(); }}),
                    .children = {W{.name = "Message",
                                   .id = T::ConfirmBuildingText,
                                   .place = Place::Top(72, 20, 24),
                                   .setup = widgets::Label("", look::BodySize)},
                                 W{.name = "Confirm",
                                   .id = T::ConfirmBuildingOk,
                                   .place = {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-130, 24}, ButtonSize},
                                   .setup = widgets::StateButton(look::Accent, look::OnAccent,
                                                                 look->gameString("confirm_button"))},
                                 W{.name = "Cancel",
                                   .id = T::ConfirmBuildingCancel,
                                   .place = {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {130, 24}, ButtonSize},
                                   .setup = widgets::StateButton(look::Refuse, look::Text,
                                                                 look->gameString("cancel_button"))}},
                    .active = false},
                  W{.name = "ChooseRoadOrBridge",
                    .id = T::ChooseRoadOrBridge,
                    .place = Place::Centered(ChooseSize),
                    .setup = All({widgets::PopupPanel(), Anchored(72),
                                  [](Node& node) { node.AddComponent<UIChooseRoadOrBridgePopup>(); }}),
                    .children = {W{.name = "Road",
                                   .id = T::ChooseRoad,
                                   .place = Place::Centered({200, 180}, {-170, 0}),
                                   .setup = widgets::StateButton(look::Control, look::Text),
                                   .children = {W{.name = "Icon",
                                                  .id = T::ChooseRoadIcon,
                                                  .place = Place::Centered({140, 140}),
                                                  .setup =
                                                      [](Node& node) {
                                                          // The picture covers 140 by 140 of a 200 by 180
                                                          // button. It must not take presses itself, or a tap
                                                          // on its middle would hit the picture and not the
                                                          // button.
                                                          node.AddComponent<platform::ui::Image>().raycastTarget =
                                                              false;
                                                      }}}},
                                 W{.name = "Bridge",
                                   .id = T::ChooseBridge,
                                   .place = Place::Centered({200, 180}, {50, 0}),
                                   .setup = widgets::StateButton(look::Control, look::Text),
                                   .children = {W{.name = "Icon",
                                                  .id = T::ChooseBridgeIcon,
                                                  .place = Place::Centered({140, 140}),
                                                  .setup =
                                                      [](Node& node) {
                                                          // No sprite is given here or for the road: both
                                                          // pictures stay empty until the popup's Initialize
                                                          // sets them.
                                                          node.AddComponent<platform::ui::Image>().raycastTarget =
                                                              false;
                                                      }}}},
                                 W{.name = "Cancel",
                                   .id = T::ChooseCancel,
                                   .place = Place::Centered({120, 120}, {220, 0}),
                                   .setup = widgets::GlyphButton("✕", look::Refuse)}},
                    .active = false},
                  TileBubble("ConfirmRaid", T::ConfirmRaid, *look),
                  TileBubble("ConfirmUnraid", T::ConfirmUnraid, *look),
                  TileBubble("ConfirmSiege", T::ConfirmSiege, *look),
                  TileBubble("ConfirmMerchant", T::ConfirmMerchant, *look)}}}};
    // The components and nodes exist only from here on, so everything that looks one up by id has
    // to follow this call.
    auto& ids = Build(*root, spec);
    // The bubbles reach their parts by reference, which copies of the template keep.
    auto& confirm = ids.Get<UIConfirmBuildingPopupView>(T::ConfirmBuilding);
    // Each reference set here is also listed in the popup's RemapReferences. A new one has to be
    // added in both places, or the copy's field would go on naming the node inside the template.
    confirm.messageText = ids.Node(T::ConfirmBuildingText).Ref();
    confirm.confirmButton = ids.Node(T::ConfirmBuildingOk).Ref();
    confirm.cancelButton = ids.Node(T::ConfirmBuildingCancel).Ref();
    // Besides its buttons this popup needs the two icon nodes, because Initialize changes the
    // pictures on them and not on the buttons.
    auto& choose = ids.Get<UIChooseRoadOrBridgePopup>(T::ChooseRoadOrBridge);
    choose.roadButton = ids.Node(T::ChooseRoad).Ref();
    choose.bridgeButton = ids.Node(T::ChooseBridge).Ref();
    choose.cancelButton = ids.Node(T::ChooseCancel).Ref();
    choose.roadIcon = ids.Node(T::ChooseRoadIcon).Ref();
    choose.bridgeIcon = ids.Node(T::ChooseBridgeIcon).Ref();
    for (const T id : TileBubbles) {
        Node& bubble = ids.Node(id);
        // The dereference relies on TileBubble adding this component to each id in the list, so an
        // id of another kind must not be put there.
        auto& tile = *bubble.GetComponent<UIConfirmationRaidPopupView>();
        // Position 0 is confirm and 1 is cancel, as laid out in TileBubble; swapping the children
        // there would swap the answers without any error.
        tile.confirmButton = bubble.Child(0)->Ref();
        tile.cancelButton = bubble.Child(1)->Ref();
    }
    // The template holds no board. Each view keeps its own in scene_, which a copy does not take
    // over, so there is no node to name yet.
    ids.Get<camera::BoardPan>(T::Viewport).content = NodeRef{};
    return root;
}

void RegisterGameScreen(ViewRegistry& registry, UIAnimationProvider& animations,
                        std::shared_ptr<const GameScreenLook> look)
{
    // Passes the work to the overload that also takes a builder and a source of services. The tree
    // is not built in this function; the builder makes a fresh one at each call. It holds the
    // animations by reference, so they must live as long as the builder may be called, while the
    // look is kept alive by the captured shared pointer.
    RegisterGameScreen(
        registry, [&animations, look] { return UIGameScreenView::BuildTemplate(animations, look); },
        GameScreenServicesFrom);
}

} // namespace gui::board
