// The HUD's layout: the chips and the barbarian track at the top left, the points, chat and menu at the top right,
// the popup buttons down the right edge, the resource bar at the bottom left and the dice and end turn at the bottom
// right, so the middle of the board stays free.
#include "app/localization/localization_provider.hpp"
#include "gui/board/game_screen/board_free_area.hpp"
#include "gui/board/game_screen/ui_game_screen_types.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/info_counter_view.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_card_view.hpp"
#include "gui/game/card_face.hpp"
#include "gui/game/hud/hud_pictures.hpp"
#include "gui/game/hud/ui_dice_view.hpp"
#include "gui/game/hud/ui_dices_log_view.hpp"
#include "gui/game/hud/ui_game_hud_turn_button.hpp"
#include "gui/game/hud/ui_game_hud_view.hpp"
#include "gui/game/hud/ui_player_turn_popup.hpp"
#include "gui/game/hud/ui_resource_log_message.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace gui::hud {

using board::CoversBoard;
using platform::ui::Alignment;
using platform::ui::Color;
using platform::ui::Image;
using platform::ui::Node;
using W = Widget<HudWidget>;

namespace {

constexpr float Margin = 24;
constexpr float ButtonSide = 104;
constexpr Vec2 ChipSize{240, 120};
constexpr float ChipSpacing = 12;
constexpr float SlotWidth = 88;
constexpr float BadgeSide = 44;
// Half of it turns the wanted edges of the banner into its centre. Across, 24 + 104 + 16 + 280 =
// 424 puts the right edge 144 from the screen's edge, which is 16 clear of the side buttons.
constexpr Vec2 TurnBannerSize{560, 120};

// Adds a plain shape that takes no pointer hits, so decoration laid over a button lets presses
// through to the image underneath.
Image& Fill(Node& node, Color color, float radius = 0)
{
    auto& image = node.AddComponent<Image>(color, radius);
    image.raycastTarget = false;
    return image;
}

// Text that stays on one line, centred unless told otherwise; a node that needs several lines has
// to add its Text itself, as the achievement text does.
platform::ui::Text& Label(Node& node, const std::string& text, float size, bool bold, Color color = look::Text,
                          Alignment alignment = Alignment::MiddleCenter)
{
    auto& label = node.AddComponent<platform::ui::Text>(text, platform::ui::FontSpec{size, bold}, color);
    label.SetAlignment(alignment);
    label.SetWrap(false);
    return label;
}

// Both anchors get the same point, so the child keeps a fixed size and its position counts from
// that point of the parent: an anchor of {0, 1} measures from the top left, with negative y going
// down.
Node& Child(Node& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size)
{
    Node& node = parent.CreateChild(name);
    node.SetAnchors(anchor, anchor);
    node.SetAnchoredPosition(position);
    node.SetSize(size);
    return node;
}

// A number badge on a button's corner; threshold as the counter's.
WidgetSetup CounterSetup(Color face, std::int32_t hideIfLessOrEquals)
{
    // The values are captured by copy because the setup runs later, when Build reaches the node
    // and the arguments of this call are gone.
    return [face, hideIfLessOrEquals](Node& node) {
        Fill(node, face, BadgeSide * 0.5f);
        Node& text = node.CreateChild("Count");
        text.Stretch();
        Label(text, "0", look::CaptionSize, true);
        auto& counter = node.AddComponent<InfoCounterView>();
        counter.counterText = text.Ref();
        // A count of 0 lies above a threshold of -1 but not above one of 0, so -1 keeps a zero in
        // view, as for the strength, and 0 hides it, as for the chat and cards counts.
        counter.hideIfLessOrEquals = hideIfLessOrEquals;
    };
}

W Counter(HudWidget id, const char* name, Color face, std::int32_t hideIfLessOrEquals, Vec2 corner = {1, 1})
{
    // The badge is centred 10 units in from the corner, so with its half side of 22 it stands out
    // 12 beyond the button.
    return W{.name = name,
             .id = id,
             .place = {corner, corner, {0.5f, 0.5f}, {corner.x > 0.5f ? -10.0f : 10.0f, -10}, {BadgeSide, BadgeSide}},
             .setup = CounterSetup(face, hideIfLessOrEquals)};
}

// The pulsing "!" that says something can be done.
W WarningBadge(HudWidget id, const char* name)
{
    // Sits at the top left, the opposite side from Counter's default corner, so a button can carry
    // both, as the military one does. It starts inactive and has to be switched on.
    return W{.name = name,
             .id = id,
             .place = {{0, 1}, {0, 1}, {0.5f, 0.5f}, {10, -10}, {BadgeSide, BadgeSide}},
             .setup =
                 [](Node& node) {
                     Fill(node, look::Accent, BadgeSide * 0.5f);
                     Node& text = node.CreateChild("Mark");
                     text.Stretch();
                     Label(text, "!", look::BodySize, true, look::OnAccent);
                 },
             .active = false};
}

// A round button with a glyph (its initial when no picture is given).
WidgetSetup IconButton(const char* glyph, const char* fallback, const PictureSource& pictureOf, Color face)
{
    // The picture source is copied into the setup, which may outlive the reference passed in;
    // glyph and fallback are kept as bare pointers, so they must name strings that last, such as
    // literals.
    return [glyph, fallback, pictureOf, face](Node& node) {
        // The node's size is read here, so its place must be applied before the setup runs and
        // must give a fixed size, not a stretch: a height of 128 gives a radius of 64.
        auto& hit = node.AddComponent<Image>(face, node.Transform().sizeDelta.y * 0.5f);
        hit.raycastTarget = true;
        node.AddComponent<platform::ui::Button>();
        // An empty source and a glyph without a picture both end at NoSprite and so at the text
        // label, which keeps the buttons readable in a HUD built without pictures.
        const platform::ui::SpriteId sprite = pictureOf ? pictureOf(glyph) : platform::ui::NoSprite;
        Node& icon = node.CreateChild("Icon");
        icon.Stretch(18, 18, 18, 18);
        if (sprite != platform::ui::NoSprite) {
            auto& image = Fill(icon, {1, 1, 1, 1});
            image.SetSprite(sprite);
        } else {
            Label(icon, fallback, look::BodySize, true);
        }
    };
}

W SideButton(HudWidget id, const char* name, const char* glyph, const char* fallback, const PictureSource& pictureOf,
             std::vector<W> children)
{
    return W{.name = name,
             .id = id,
             .place = Place::Sized({ButtonSide, ButtonSide}),
             .setup = All({IconButton(glyph, fallback, pictureOf, look::Panel), CoversBoard}),
             .children = std::move(children)};
}

// The chip template: avatar, name, points and strength, the away look and the current player's ring.
std::unique_ptr<Node> ChipTemplate(UIAnimationProvider& /*animations*/, const PictureSource& pictureOf)
{
    // Built as a detached tree that the caller takes over; BuildTemplate parks it under an
    // inactive node.
    auto root = std::make_unique<Node>("Chip");
    root->SetSize(ChipSize);
    // The row of chips fits its width to its children, so the chip states its preferred size here
    // besides the size set on its node.
    auto& element = root->AddComponent<platform::ui::LayoutElement>();
    element.preferredWidth = ChipSize.x;
    element.preferredHeight = ChipSize.y;
    // Created before the panel, so it is drawn under it: the panel is inset by 4 on each side, and
    // what stays uncovered is a ring 4 wide. The panel's radius is 4 smaller to keep the ring even
    // around the corners.
    Node& selection = root->CreateChild("Selection");
    selection.Stretch();
    Fill(selection, look::Accent, look::PanelRadius);
    Node& panel = root->CreateChild("Panel");
    panel.Stretch(4, 4, 4, 4);
    Fill(panel, look::Control, look::PanelRadius - 4);
    // Positions count to the child's centre: the avatar runs from 52 - 44 = 8 to 96, and the name
    // and the score both start at 106.
    Node& colour = Child(panel, "Colour", {0, 0.5f}, {52, 0}, {88, 88});
    Fill(colour, look::Text, 44);
    Node& icon = Child(colour, "Icon", {0.5f, 0.5f}, {0, 0}, {76, 76});
    Fill(icon, {1, 1, 1, 1}, 38);
    Node& frame = Child(colour, "Frame", {0.5f, 0.5f}, {0, 0}, {88, 88});
    Fill(frame, {1, 1, 1, 1});
    // One line over the counters, as wide as they are: a name shrinks a little to fit ("Computer 1"), and one still
    // too long is cut short with an ellipsis.
    Node& name = Child(panel, "Name", {0, 1}, {166, -30}, {120, 52});
    auto& nameText = Label(name, "", look::CaptionSize, false, look::Text, Alignment::MiddleLeft);
    widgets::OneLineName(nameText, std::make_shared<platform::ui::TextSizeGroup>()); // the chips' names at one size
    Node& score = Child(panel, "Score", {0, 0}, {134, 32}, {56, 40});
    Fill(score, look::Accent, 10);
    Label(score.CreateChild("Value"), "0", look::CaptionSize, true, look::OnAccent);
    score.Child(0)->Stretch();
    Node& strength = Child(panel, "Strength", {0, 0}, {198, 32}, {56, 40});
    Fill(strength, look::Refuse, 10);
    Label(strength.CreateChild("Value"), "0", look::CaptionSize, true);
    strength.Child(0)->Stretch();
    Node& online = Child(colour, "Online", {1, 0}, {-8, 8}, {20, 20});
    Fill(online, Color::FromRgb(0x2e7d32), 10);
    // Created last in the avatar, so that its dark veil lies over the picture, the frame and the
    // online dot; it starts off, so a new chip does not look away.
    Node& away = Child(colour, "Away", {0.5f, 0.5f}, {0, 0}, {88, 88});
    Fill(away, Color::FromRgb(0x0d1b2a, 0.7f), 44);
    Label(away.CreateChild("Zz"), "zz", look::BodySize, true);
    away.Child(0)->Stretch();
    away.SetActive(false);

    // The view reaches its parts through these refs and not by name, so a part added above must be
    // linked here as well.
    auto& chip = root->AddComponent<UITopPanelPlayerView>();
    chip.colorImage = colour.Ref();
    chip.iconImage = icon.Ref();
    chip.frameImage = frame.Ref();
    chip.playerNameText = name.Ref();
    chip.scoreText = score.Child(0)->Ref();
    chip.strengthText = strength.Child(0)->Ref();
    chip.selection = selection.Ref();
    chip.onlineAvatarRoot = online.Ref();
    chip.afkAvatarRoot = away.Ref();
    if (pictureOf) {
        chip.defaultIconSprite = pictureOf(pictures::DefaultAvatarIcon);
        chip.defaultFrameSprite = pictureOf(pictures::DefaultAvatarFrame);
    }
    return root;
}

std::unique_ptr<Node> SlotTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>("Slot");
    root->SetSize({SlotWidth, 104});
    // An extra layer between slot and contents: the row places the slot's root while the animation
    // gets this node, so the two do not fight over one position.
    Node& shake = root->CreateChild("Shake");
    shake.Stretch();
    Node& icon = Child(shake, "Icon", {0.5f, 1}, {0, -34}, {64, 64});
    Fill(icon, {1, 1, 1, 1});
    Node& count = Child(shake, "Count", {0.5f, 0}, {0, 18}, {SlotWidth, 36});
    Label(count, "0", look::BodySize, true);
    auto& counter = count.AddComponent<InfoCounterView>();
    counter.counterText = count.Ref();
    // At -1 an empty stock reads as 0 instead of vanishing.
    counter.hideIfLessOrEquals = -1;
    auto& slot = root->AddComponent<UIGameHudResourceView>(animations);
    slot.icon = icon.Ref();
    slot.counter = count.Ref();
    slot.animationRoot = shake.Ref();
    return root;
}

// The row of chips, as wide as the chips shown (UIGameHudView::FitPlayersBar), with the count of the players beyond
// them inside its right end.
W PlayersPanel()
{
    // n chips have n - 1 gaps, hence one spacing is taken off again; the 16 is the scroll's inset
    // of 8 on both sides. Four chips, for example, would need 4 * 252 - 12 + 16 = 1012.
    const float width = UIGameHudView::VisiblePlayersCount * (ChipSize.x + ChipSpacing) - ChipSpacing + 16;
    return W{.name = "Players",
             .id = HudWidget::PlayersBar,
             .place = {{0, 1}, {0, 1}, {0, 1}, {Margin, -Margin}, {width, ChipSize.y + 16}},
             .setup = All({widgets::Panel(), CoversBoard}),
             .children = {W{.name = "Others",
                            .id = HudWidget::OtherPlayers,
                            .place = {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {96, 96}},
                            .setup = widgets::Panel(look::Control, 48),
                            .children = {W{.name = "Count",
                                           .id = HudWidget::OtherPlayersText,
                                           .place = Place::Stretch(),
                                           .setup = [](Node& node) { Label(node, "", look::TitleSize, true); }}},
                            .active = false},
                          W{.name = "Scroll",
                            .id = HudWidget::PlayersScroll,
                            .place = Place::Stretch(8, 8, 8, 8),
                            .setup =
                                [](Node& node) {
                                    // Fully transparent, so the panel behind shows through; the
                                    // mask cuts off the chips that stick out past this node while
                                    // the row scrolls sideways.
                                    node.AddComponent<Image>(Color{0, 0, 0, 0});
                                    node.AddComponent<platform::ui::Mask>();
                                    auto& scroll = node.AddComponent<platform::ui::ScrollRect>();
                                    scroll.horizontal = true;
                                    scroll.vertical = false;
                                },
                            .children = {W{.name = "Row",
                                           .id = HudWidget::PlayersRoot,
                                           .place = {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, ChipSize.y}},
                                           .setup = [](Node& node) {
                                               // The row starts 0 wide at the left end, and
                                               // fitWidth lets it grow with the chips added. The
                                               // spacing is the constant the bar's width is
                                               // reckoned with, so a whole number of chips fits.
                                               auto& row = node.AddComponent<platform::ui::HorizontalLayoutGroup>();
                                               row.spacing = ChipSpacing;
                                               row.fitWidth = true;
                                               row.childAlignment = Alignment::MiddleLeft;
                                           }}}}}};
}

W TopRight(const PictureSource& pictureOf)
{
    // The width is the sum of the children: 220 for the points, then twice a gap of 16 and a
    // button of 104, so 460. A further button here needs another 120.
    return W{.name = "TopRight",
             .place = {{1, 1}, {1, 1}, {1, 1}, {-Margin, -Margin}, {220 + 2 * (ButtonSide + 16), ButtonSide}},
             .setup = widgets::Row(16),
             .children = {
                 W{.name = "MyScores",
                   .id = HudWidget::MyScores,
                   .place = Place::Sized({220, ButtonSide}),
                   .setup =
                       [](Node& node) {
                           // Not made with Fill, which turns pointer hits off: this image has to
                           // take the press for the button, and the points on top let it through.
                           node.AddComponent<Image>(look::Panel, look::PanelRadius);
                           node.AddComponent<platform::ui::Button>();
                           CoversBoard(node);
                       },
                   .children = {W{
                       .name = "Points",
                       .id = HudWidget::MyVictoryPoints,
                       .place = Place::Stretch(12, 12, 12, 12),
                       .setup = [](Node& node) { Fill(node, look::Accent, look::ButtonRadius); },
                       .children = {W{
                           .name = "Text",
                           .id = HudWidget::MyVictoryPointsText,
                           .place = Place::Stretch(),
                           .setup = [](Node& node) { Label(node, "0/10", look::TitleSize, true, look::OnAccent); }}}}}},
                 SideButton(HudWidget::Chat, "Chat", pictures::ChatGlyph, "C", pictureOf,
                            {Counter(HudWidget::ChatCounter, "ChatCount", look::Refuse, 0)}),
                 SideButton(HudWidget::Settings, "Settings", pictures::MenuGlyph, "M", pictureOf, {})}};
}

W SideColumn(const PictureSource& pictureOf)
{
    // Five buttons and the four gaps between them: 520 + 64 = 584. The counts are written out by
    // hand, so they have to follow the list of children below.
    const float height = 5 * ButtonSide + 4 * 16;
    return W{.name = "Actions",
             .place = {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Margin, 20}, {ButtonSide, height}},
             .setup =
                 [](Node& node) {
                     auto& column = node.AddComponent<platform::ui::VerticalLayoutGroup>();
                     column.spacing = 16;
                     column.childAlignment = Alignment::MiddleCenter;
                 },
             .children = {SideButton(HudWidget::Build, "Build", pictures::BuildGlyph, "B", pictureOf,
                                     {WarningBadge(HudWidget::BuildWarning, "BuildWarning")}),
                          SideButton(HudWidget::Trade, "Trade", pictures::TradeGlyph, "T", pictureOf,
                                     {WarningBadge(HudWidget::TradeWarning, "TradeWarning")}),
                          SideButton(HudWidget::Culture, "Culture", pictures::CultureGlyph, "Cu", pictureOf,
                                     {WarningBadge(HudWidget::CultureWarning, "CultureWarning")}),
                          SideButton(HudWidget::Military, "Military", pictures::MilitaryGlyph, "Mi", pictureOf,
                                     {WarningBadge(HudWidget::MilitaryWarning, "MilitaryWarning"),
                                      Counter(HudWidget::MilitaryCounter, "Strength", look::Control, -1),
                                      W{.name = "Trouble",
                                        .id = HudWidget::MilitaryToggle,
                                        .place = {{0, 0}, {0, 0}, {0.5f, 0.5f}, {12, 12}, {28, 28}},
                                        .setup =
                                            [](Node& node) {
                                                // Two discs on top of each other: the node itself
                                                // has the refuse colour and the green one is the
                                                // toggle's graphic, so green shows while the toggle
                                                // is on, as it is at the start.
                                                Fill(node, look::Refuse, 14);
                                                Node& calm = node.CreateChild("Calm");
                                                calm.Stretch();
                                                Fill(calm, Color::FromRgb(0x2e7d32), 14);
                                                auto& toggle = node.AddComponent<platform::ui::Toggle>();
                                                // The toggle only reports a state and is not for
                                                // pressing; without the None transition it could be
                                                // tinted like a disabled control.
                                                toggle.SetInteractable(false);
                                                toggle.transition = platform::ui::Selectable::Transition::None;
                                                toggle.graphic = calm.Ref();
                                                toggle.SetIsOn(true, false);
                                            }}}),
                          SideButton(HudWidget::Cards, "Cards", pictures::CardsGlyph, "D", pictureOf,
                                     {Counter(HudWidget::CardsCounter, "CardsCount", look::Refuse, 0)})}};
}

// Five resource slots, a divider, three commodity slots and the hand: 472 + 4 + 280 + 150 with
// three gaps of 12 make 942, which fits in the bar's width of 480 + 288 + 170 + 48 = 986.
W ResourceBar()
{
    // A slot of 88 with its gap of 8 makes 96, and the last slot has no gap after it: five slots
    // need 5 * 96 - 8 = 472, three need 280. SlotWidth and the spacing below have to agree with
    // that 96.
    const auto row = [](HudWidget id, const char* name, float width) {
        return W{.name = name, .id = id, .place = Place::Sized({width, 104}), .setup = [](Node& node) {
                     auto& r = node.AddComponent<platform::ui::HorizontalLayoutGroup>();
                     r.spacing = 8;
                     r.childAlignment = Alignment::MiddleCenter;
                 }};
    };
    return W{
        .name = "ResourceBar",
        .place = {{0, 0}, {0, 0}, {0, 0}, {Margin, Margin}, {5 * 96 + 3 * 96 + 170 + 48, 128}},
        .setup = All({widgets::Panel(), widgets::Row(12), CoversBoard}),
        .children = {
            row(HudWidget::Resources, "Resources", 5 * 96 - 8),
            W{.name = "Divider",
              .place = Place::Sized({4, 88}),
              .setup = [](Node& node) { Fill(node, look::Text.WithAlpha(0.3f), 2); }},
            row(HudWidget::Commodities, "Commodities", 3 * 96 - 8),
            W{.name = "Hand", .id = HudWidget::HandText, .place = Place::Sized({150, 88}), .setup = [](Node& node) {
                  // Near black, so that the pure red of a hand over the safe hand reads on it as well as the white.
                  Fill(node, Color::FromRgb(0x0d0f14), look::ButtonRadius);
                  Label(node, "0/7", look::TitleSize, true);
              }}}};
}

// The box is the sum of its parts: 420 for the end turn, a gap of 24 and 144 for the dice across;
// 144, a gap of 16 and 96 for the log upwards. No layout group places the children, so a changed
// size has to be carried into the box by hand.
W DiceCorner(const PictureSource& pictureOf)
{
    // x is the centre of a face 72 wide. With 52, 140 and 228 the faces start at 16, 104 and 192,
    // which leaves 16 between them and at both ends of the 280 wide log.
    const auto face = [](const char* name, float x) {
        return W{
            .name = name, .place = {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, {72, 72}}, .setup = [](Node& node) {
                Fill(node, look::Text, 12);
                // ShowFace in the dice log writes to the Text of direct children, so the label
                // must sit on a child of the face and no deeper.
                Node& text = node.CreateChild("Value");
                text.Stretch();
                Label(text, "", look::TitleSize, true, look::OnAccent);
            }};
    };
    return W{
        .name = "DiceCorner",
        .place = {{1, 0}, {1, 0}, {1, 0}, {-Margin, Margin}, {420 + 24 + 144, 144 + 16 + 96}},
        .children = {W{.name = "EndTurn",
                       .id = HudWidget::EndTurn,
                       .place = {{1, 0}, {1, 0}, {1, 0}, {0, 16}, {420, 112}},
                       .setup =
                           [](Node& node) {
                               // The invisible image takes the press for the whole button, since
                               // the faces swapped above it are Fills that ignore the pointer.
                               node.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
                               CoversBoard(node);
                               auto& button = node.AddComponent<UIGameHudTurnButton>();
                               // Makes one full-size face; the faces come before label and timer,
                               // so that these are drawn on top whichever face is active.
                               const auto faceOf = [&node](const char* name, Color color) -> Node& {
                                   Node& f = node.CreateChild(name);
                                   f.Stretch();
                                   Fill(f, color, look::PanelRadius);
                                   return f;
                               };
                               Node& normal = faceOf("Normal", look::Accent);
                               Node& pressed = faceOf("Pressed", look::Accent.WithAlpha(0.8f));
                               Node& disabled = faceOf("Disabled", look::Control);
                               pressed.SetActive(false);
                               disabled.SetActive(false);
                               button.statesBlock.normalState = normal.Ref();
                               // Highlighted and selected reuse the normal face, so hovering, or
                               // staying selected after a press, swaps nothing; only pressing and
                               // disabling have a face of their own.
                               button.statesBlock.highlightedState = normal.Ref();
                               button.statesBlock.pressedState = pressed.Ref();
                               button.statesBlock.selectedState = normal.Ref();
                               button.statesBlock.disabledState = disabled.Ref();
                               Node& label = node.CreateChild("Label");
                               // The right inset of 120 keeps the label clear of the timer, which
                               // runs from 104 to 8 units off the right edge.
                               label.Stretch(24, 8, 120, 8);
                               Label(label, "", look::BodySize, true, look::Text, Alignment::MiddleLeft);
                               button.labels.push_back(label.Ref());
                               Node& timer = Child(node, "Timer", {1, 0.5f}, {-56, 0}, {96, 56});
                               Label(timer, "", look::TitleSize, true);
                               timer.AddComponent<UITimerReverseTurn>();
                               button.turnTimer = timer.Ref();
                               // Off, the button tells whose turn it is: a text to read, not a greyed action.
                               button.disabledLabelColor.reset();
                               button.normalColor = look::OnAccent;
                               button.disabledColor = look::Text;
                           },
                       .children = {}},
                     W{.name = "Pulse",
                       .id = HudWidget::DicesPulse,
                       .place = {{0, 0}, {0, 0}, {0.5f, 0.5f}, {72, 72}, {144, 144}},
                       .setup =
                           [](Node& node) {
                               // A disc of 144 behind the dice button of 128, so a rim of 8 shows
                               // around it. Its centre at 72 is level with the middle of the end
                               // turn button, which runs from 16 to 128 in height.
                               Fill(node, look::Accent.WithAlpha(0.5f), 72);
                               CoversBoard(node);
                           },
                       .children = {W{.name = "Dice",
                                      .id = HudWidget::Dice,
                                      .place = Place::Centered({128, 128}),
                                      .setup =
                                          [pictureOf](Node& node) {
                                              // IconButton returns a setup, which is run on the
                                              // spot because the dice view goes onto the same
                                              // node; the view's reference then points at the node
                                              // it sits on, where the Button has just been added.
                                              IconButton(pictures::DiceGlyph, "Roll", pictureOf, look::Panel)(node);
                                              node.AddComponent<UIDiceView>().button = node.Ref();
                                          }}}},
                     W{.name = "DicesLog",
                       .id = HudWidget::DicesLog,
                       .place = {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {280, 96}},
                       .setup = All({widgets::Panel(), CoversBoard}),
                       .children = {face("Dice1", 52), face("Dice2", 140),
                                    W{.name = "Event",
                                      .place = {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {228, 0}, {72, 72}},
                                      .setup =
                                          [](Node& node) {
                                              // No text child here, as Show gives the event die a
                                              // picture only.
                                              Fill(node, {1, 1, 1, 1}, 36);
                                          }}}},
                     W{.name = "Unraid",
                       .id = HudWidget::Unraid,
                       .place = {{0, 1}, {0, 1}, {0, 1}, {20, 0}, {ButtonSide, 96}},
                       .setup = All({IconButton(pictures::UnraidGlyph, "U", pictureOf, look::Panel), CoversBoard}),
                       .active = false}}};
}

std::unique_ptr<Node> CardTemplate()
{
    auto root = std::make_unique<Node>("Card");
    // The same 72 by 100 as the cell of the grid in BuildLogMessage; change the two together.
    root->SetSize({72, 100});
    Node& card = root->CreateChild("Face");
    card.Stretch();
    AddCardFace(card);
    // Attached to the root after the face, so it is drawn over whatever AddCardFace puts there.
    Node& count = Child(*root, "Count", {1, 0}, {-8, 8}, {40, 40});
    Fill(count, look::Refuse, 20);
    Label(count.CreateChild("Value"), "1", look::CaptionSize, true);
    count.Child(0)->Stretch();
    auto& counter = count.AddComponent<InfoCounterView>();
    counter.counterText = count.Child(0)->Ref();
    counter.hideIfLessOrEquals = -1;
    auto& cardView = root->AddComponent<UIResourceLogMessageCardView>();
    cardView.cardView = card.Ref();
    cardView.counter = count.Ref();
    return root;
}

// A light card, so that the players' colours and the achievements' dark blue read on it.
void BuildLogMessage(Node& node, UIAnimationProvider& animations, const PictureSource& pictureOf)
{
    Fill(node, look::Text, look::PanelRadius);
    auto& log = node.AddComponent<UIResourceLogMessage>(animations);
    log.Look().animationRoot = node.Ref();
    log.Look().animationType = UIViewAnimationType::Popup;
    Node& avatar = Child(node, "Avatar", {0, 1}, {60, -60}, {88, 88});
    Fill(avatar, look::Text, 44);
    Node& icon = Child(avatar, "Icon", {0.5f, 0.5f}, {0, 0}, {76, 76});
    Fill(icon, {1, 1, 1, 1}, 38);
    // The view sits on the avatar's disc, which is also its colour image; the name it writes to is
    // a sibling of the avatar, linked below once it exists.
    auto& avatarView = avatar.AddComponent<UIAvatarView>();
    avatarView.colorImage = avatar.Ref();
    avatarView.iconImage = icon.Ref();
    if (pictureOf) {
        avatarView.defaultIconSprite = pictureOf(pictures::DefaultAvatarIcon);
    }
    Node& name = Child(node, "Name", {0, 1}, {270, -38}, {260, 36});
    Label(name, "", look::BodySize, true, look::OnAccent, Alignment::MiddleLeft);
    avatarView.playerNameText = name.Ref();
    Node& received = Child(node, "Received", {0, 1}, {270, -78}, {260, 32});
    Label(received, app::LocalizationProvider::GetGameString("resource_log_received"), look::CaptionSize, false,
          look::OnAccent, Alignment::MiddleLeft);
    // Shares its area with the achievement text further down: a message model is made with either
    // resources or a picture and text, so the two are not meant to be filled together.
    Node& cards = Child(node, "Cards", {0, 1}, {220, -182}, {248, 100});
    auto& grid = cards.AddComponent<platform::ui::GridLayoutGroup>();
    grid.cellSize = {72, 100};
    grid.spacing = {16, 8};
    // Three columns of 72 with two gaps of 16 make 248, the width given to the node above.
    grid.columns = 3;
    grid.childAlignment = Alignment::UpperLeft;
    Node& achievementIcon = Child(node, "AchievementIcon", {0, 1}, {60, -164}, {88, 88});
    Fill(achievementIcon, {1, 1, 1, 1});
    Node& achievement = Child(node, "AchievementText", {0, 1}, {270, -128}, {300, 140});
    // Added directly because Label switches wrapping off, and this text may run over several lines
    // in its box of 300 by 140.
    auto& text = achievement.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::CaptionSize, true},
                                                              look::OnAccent);
    text.SetAlignment(Alignment::MiddleLeft);
    // An inactive home for the card template: it belongs to the message's tree and lives as long
    // as it, but is not seen.
    Node& parking = node.CreateChild("Parking");
    parking.SetActive(false);
    Node& cardTemplate = parking.AddChild(CardTemplate());
    log.avatarView = avatar.Ref();
    log.cardTemplate = cardTemplate.Ref();
    log.cardsRoot = cards.Ref();
    log.additionalIcon = achievementIcon.Ref();
    log.recievedText = received.Ref();
    log.playerNameText = name.Ref();
    log.achievementText = achievement.Ref();
    log.parking = parking.Ref();
}

void BuildTurnBanner(Node& node, UIAnimationProvider& animations, const PictureSource& pictureOf)
{
    Fill(node, look::Panel, look::PanelRadius);
    auto& banner = node.AddComponent<UIPlayerTurnPopup>(animations);
    banner.Look().animationRoot = node.Ref();
    banner.Look().animationType = UIViewAnimationType::Popup;
    Node& avatar = Child(node, "Avatar", {0, 0.5f}, {64, 0}, {88, 88});
    Fill(avatar, look::Text, 44);
    Node& icon = Child(avatar, "Icon", {0.5f, 0.5f}, {0, 0}, {76, 76});
    Fill(icon, {1, 1, 1, 1}, 38);
    // The avatar ends at 108 and the name runs from 120 to 480, inside the banner's 560.
    Node& name = Child(node, "Name", {0, 0.5f}, {300, 0}, {360, 48});
    Label(name, "", look::TitleSize, true, look::Text, Alignment::MiddleLeft);
    auto& view = avatar.AddComponent<UIAvatarView>();
    view.colorImage = avatar.Ref();
    view.iconImage = icon.Ref();
    if (pictureOf) {
        view.defaultIconSprite = pictureOf(pictures::DefaultAvatarIcon);
    }
    view.playerNameText = name.Ref();
    banner.avatarView = avatar.Ref();
}

} // namespace

// Ties a button to the node that stands for it in the tree. BuildTemplate lists the buttons' nodes
// through it, so each HudButton needs a case here and a widget in the layout. Only RoundComplete
// goes to a widget of another name, EndTurn.
HudWidget UIGameHudView::WidgetOf(HudButton button)
{
    // Without a default label the compiler can warn when a button is added to the enum but not
    // here; a value outside the enum falls through to Root.
    switch (button) {
    case HudButton::Culture:
        return HudWidget::Culture;
    case HudButton::Military:
        return HudWidget::Military;
    case HudButton::Trade:
        return HudWidget::Trade;
    case HudButton::Build:
        return HudWidget::Build;
    case HudButton::Cards:
        return HudWidget::Cards;
    case HudButton::Chat:
        return HudWidget::Chat;
    case HudButton::Settings:
        return HudWidget::Settings;
    case HudButton::MyScores:
        return HudWidget::MyScores;
    case HudButton::Dice:
        return HudWidget::Dice;
    case HudButton::RoundComplete:
        return HudWidget::EndTurn;
    case HudButton::Unraid:
        return HudWidget::Unraid;
    }
    return HudWidget::Root;
}

// Builds the whole HUD detached and inactive, and the caller owns the result. The steps build on
// each other: Build makes the tree and the table of ids, the templates are parked, the view and
// the dice log are added and get their pictures, and last the animated buttons are gathered
// through the table.
std::unique_ptr<Node> UIGameHudView::BuildTemplate(UIAnimationProvider& animations,
                                                   platform::ui::TemplateRegistry* templates,
                                                   const PictureSource& pictureOf)
{
    auto root = std::make_unique<Node>();
    const W spec{
        .name = "UIGameHudView",
        .id = HudWidget::Root,
        .place = Place::Stretch(),
        .children =
            {
                W{.name = "Dice", .id = HudWidget::DiceRollParent, .place = Place::Stretch()},
                PlayersPanel(),
                W{.name = "Barbarians",
                  .id = HudWidget::BarbarianTrack,
                  .place = {{0, 1}, {0, 1}, {0, 1}, {Margin, -Margin - ChipSize.y - 16 - 16}, {600, 96}},
                  .setup =
                      [&animations](Node& node) {
                          // The track's top lies 24 + 120 + 16 + 16 = 176 below the screen's edge,
                          // 16 under the players bar. It ends at 272, and the log message starts
                          // 24 further down, at 296, so a new height here has to be carried into
                          // the log's place.
                          Fill(node, look::Panel, look::PanelRadius);
                          gui::BarbarianAttackView::Build(node, animations);
                          CoversBoard(node);
                      }},
                TopRight(pictureOf),
                SideColumn(pictureOf),
                ResourceBar(),
                DiceCorner(pictureOf),
                W{.name = "Log",
                  .id = HudWidget::LogMessage,
                  .place = {{0, 1}, {0, 1}, {0, 1}, {Margin, -Margin - ChipSize.y - 32 - 96 - 24}, {560, 260}},
                  .setup = [&animations, pictureOf](Node& node) { BuildLogMessage(node, animations, pictureOf); }},
                // The band under the players row holds the set-up's hint and legend, which are read as the turn
                // begins: the turn's banner stands below it, beside the side buttons, over the open sea.
                W{.name = "Banner",
                  .id = HudWidget::TurnBanner,
                  .place = {{1, 1},
                            {1, 1},
                            {0.5f, 0.5f},
                            {-(Margin + ButtonSide + 16 + TurnBannerSize.x * 0.5f),
                             -(board::TopBandBottom + 16 + TurnBannerSize.y * 0.5f)},
                            TurnBannerSize},
                  .setup = [&animations, pictureOf](Node& node) { BuildTurnBanner(node, animations, pictureOf); }},
                W{.name = "Parking", .id = HudWidget::Parking, .active = false},
            },
        .active = false};
    // Later siblings are drawn over earlier ones: the parent of the rolling dice comes first in
    // the spec, under the panels, while the log message and the banner follow them. From here on
    // the nodes are reached by id.
    const auto& ids = Build(*root, spec);
    // The chip has to be parked before the slot, since the table lines further down fetch them as
    // children 0 and 1; the spec gives Parking no children of its own for these to follow. Being
    // inactive, it keeps both templates out of sight.
    ids.Node(HudWidget::Parking).AddChild(ChipTemplate(animations, pictureOf)).SetName("ChipTemplate");
    ids.Node(HudWidget::Parking).AddChild(SlotTemplate(animations)).SetName("SlotTemplate");
    auto& view = root->AddComponent<UIGameHudView>(animations, templates);
    // The chip and slot templates are found through the table like every part.
    auto& table = *root->GetComponent<WidgetIds<HudWidget>>();
    // These two nodes are not in the spec, so Build gave them no id. ids is a const reference, so
    // the table is fetched from the root for writing.
    table.Set(HudWidget::ChipTemplate, *ids.Node(HudWidget::Parking).Child(0));
    table.Set(HudWidget::SlotTemplate, *ids.Node(HudWidget::Parking).Child(1));
    {
        platform::ui::Node& log = ids.Node(HudWidget::DicesLog);
        auto& dicesLog = log.AddComponent<UIDicesLogView>();
        // The faces are taken by position, in the order DiceCorner lists them: Dice1, Dice2,
        // Event. A child put in front of them there would shift the refs to the wrong nodes
        // without an error.
        dicesLog.dice1Value = log.Child(0)->Ref();
        dicesLog.dice2Value = log.Child(1)->Ref();
        dicesLog.diceEventType = log.Child(2)->Ref();
        if (pictureOf) {
            // These must be in place before UIDicesLogView::Initialize copies them into its map.
            // Only the event faces get pictures here; the sprites of the die values are not set.
            dicesLog.diceEventScienceSprite = pictureOf(pictures::ScienceFace);
            dicesLog.diceEventCommerceSprite = pictureOf(pictures::CommerceFace);
            dicesLog.diceEventPoliticsSprite = pictureOf(pictures::PoliticsFace);
            dicesLog.diceEventBarbarianSprite = pictureOf(pictures::BarbarianFace);
        }
    }
    if (pictureOf) {
        view.defaultAvatarIcon = pictureOf(pictures::DefaultAvatarIcon);
        view.defaultAvatarCover = pictureOf(pictures::DefaultAvatarFrame);
    }
    // The list follows the order of HudButton, so index i belongs to button i. Each button's node
    // must be in the spec, also one that starts hidden, such as Unraid.
    for (int i = 0; i < HudButtonCount; ++i) {
        view.Look().animationButtons.push_back(ids.Node(WidgetOf(static_cast<HudButton>(i))).Ref());
    }
    return root;
}

} // namespace gui::hud
