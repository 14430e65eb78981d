/*
 * Builds the main menu's node tree and keeps its parts up to date. BuildTemplate describes the
 * tree as nested W specs, builds it inactive, attaches the view and, given a picture source, adds
 * glyphs. Afterwards the parts are found by their MainMenuWidget ids. The Buttons table links each
 * button to its node, label and glyph, and the building, label, click and look code all go through
 * it. Initialize sets texts and click handlers, OnShowStarted resets the badges and the chip, and
 * the remaining setters change single parts. Account deletion runs through one timer whose end is
 * passed on as an event.
 */
#include "gui/framework/main_menu/ui_main_menu_view.hpp"

#include <stdexcept>

#include "app/localization/localization_keys.hpp"
#include "app/localization/localization_provider.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/pictures.hpp"
#include "gui/framework/widgets/info_counter_view.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<MainMenuWidget>;

namespace {

constexpr Vec2 MenuButtonSize{560, 96};
constexpr Vec2 CornerButtonSize{300, 96};
constexpr float CornerSpacing = 16;
constexpr float Margin = 40;
constexpr float BadgeSize = 48;
constexpr float ChipHeight = 120;
constexpr float GlyphSize = 56;

// One button's data: the value reported on a press, the node that shows it, the key of its label
// and the picture drawn on it.
struct ButtonRow
{
    MainMenuButton button;
    MainMenuWidget widget;
    const char* name;
    const char* labelKey;
    const char* glyph;
};

// WidgetOf uses a button's numeric value as an index into this table, so the rows must stay in the
// order of the MainMenuButton values and leave out none. The order on screen is set separately in
// BuildTemplate.
const ButtonRow Buttons[] = {
    {MainMenuButton::TakeTurn, MainMenuWidget::TakeTurn, "TakeTurn", "main_menu_take_turn", pictures::TakeTurnGlyph},
    {MainMenuButton::NewGame, MainMenuWidget::NewGame, "NewGame", "main_menu_new_game", pictures::NewGameGlyph},
    {MainMenuButton::Campaign, MainMenuWidget::Campaign, "Campaign", "main_menu_campaign", pictures::CampaignGlyph},
    {MainMenuButton::Tournament, MainMenuWidget::Tournament, "Tournament", "main_menu_tournament",
     pictures::TournamentGlyph},
    {MainMenuButton::Chat, MainMenuWidget::Chat, "Chat", "main_menu_chat", pictures::ChatGlyph},
    {MainMenuButton::Maps, MainMenuWidget::Maps, "Maps", "main_menu_maps", pictures::MapsGlyph},
    {MainMenuButton::MyGames, MainMenuWidget::MyGames, "MyGames", "main_menu_my_games", pictures::MyGamesGlyph},
    {MainMenuButton::Tutorial, MainMenuWidget::HowToPlay, "HowToPlay", "main_menu_how_to_play",
     pictures::HowToPlayGlyph},
    {MainMenuButton::Settings, MainMenuWidget::Settings, "Settings", "main_menu_settings", pictures::SettingsGlyph},
};

// A number badge on the top-right corner of its button, hidden until it has something to count.
W Badge(MainMenuWidget id, const char* name)
{
    // Anchored to the parent's top-right corner and centred on a point 12 units in from both
    // edges. A 48 unit badge therefore reaches 36 units into the button and sticks out 12 beyond
    // it.
    return W{.name = name,
             .id = id,
             .place = {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-12, -12}, {BadgeSize, BadgeSize}},
             .setup =
                 [](Node& node) {
                     auto& image = node.AddComponent<platform::ui::Image>(look::Refuse, BadgeSize * 0.5f);
                     // The badge lies over part of its button; without this it would take the taps
                     // meant for the button there.
                     image.raycastTarget = false;
                     Node& text = node.CreateChild("Count");
                     text.Stretch();
                     text.AddComponent<platform::ui::Text>("0", platform::ui::FontSpec{look::CaptionSize, true});
                     auto& counter = node.AddComponent<InfoCounterView>();
                     counter.counterText = text.Ref();
                 },
             .active = false};
}

// A padlock drawn from two shapes: the shackle behind, the body in front.
W Lock()
{
    return W{.name = "Lock",
             .id = MainMenuWidget::MapsLock,
             .place = {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-56, 0}, {40, 48}},
             .setup =
                 [](Node& node) {
                     // The shackle is a 26 by 30 shape with a 14 by 22 hole on top, which leaves a
                     // rim of (26 - 14) / 2 = 6 at the sides. The body is created last and covers
                     // the lower end of both.
                     Node& shackle = node.CreateChild("Shackle");
                     shackle.EditTransform().anchoredPosition = {0, 10};
                     shackle.EditTransform().sizeDelta = {26, 30};
                     shackle.AddComponent<platform::ui::Image>(look::Text, 13).raycastTarget = false;
                     Node& hole = shackle.CreateChild("Hole");
                     hole.EditTransform().anchoredPosition = {0, -2};
                     hole.EditTransform().sizeDelta = {14, 22};
                     // The hole is not cut out but painted in the button's own background colour,
                     // so it must change together with the colour given to MenuButton.
                     hole.AddComponent<platform::ui::Image>(look::Control, 7).raycastTarget = false;
                     Node& body = node.CreateChild("Body");
                     body.EditTransform().anchoredPosition = {0, -10};
                     body.EditTransform().sizeDelta = {40, 28};
                     body.AddComponent<platform::ui::Image>(look::Accent, 6).raycastTarget = false;
                 },
             .active = false};
}

// One button of the centre column. It sets only the size, since the column's layout group places
// it; children carry extras such as a badge or the lock.
W MenuButton(MainMenuWidget id, const char* name, std::vector<W> children = {})
{
    return W{.name = name,
             .id = id,
             .place = Place::Sized(MenuButtonSize),
             .setup = widgets::StateButton(look::Control, look::Text),
             .children = std::move(children)};
}

W Chip()
{
    // The chip hangs 40 units in from the screen's top-left corner. Its 104 unit disc carries an
    // 88 unit icon, so a ring of (104 - 88) / 2 = 8 units of the player's colour shows around it.
    // The disc ends at 8 + 104 = 112 and the name starts at 132, which leaves a gap of 20.
    return W{
        .name = "Avatar",
        .id = MainMenuWidget::Avatar,
        .place = {{0, 1}, {0, 1}, {0, 1}, {Margin, -Margin}, {480, ChipHeight}},
        .setup =
            [](Node& node) {
                node.AddComponent<platform::ui::Image>(look::Panel, ChipHeight * 0.5f);
                node.AddComponent<platform::ui::Button>();
                node.AddComponent<UIMainMenuAvatarView>();
            },
        .children = {
            W{.name = "Colour",
              .id = MainMenuWidget::AvatarColor,
              .place = {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {104, 104}},
              .setup = [](Node& node) { node.AddComponent<platform::ui::Image>(look::Text, 52).raycastTarget = false; },
              .children = {W{.name = "Icon",
                             .id = MainMenuWidget::AvatarIcon,
                             .place = Place::Centered({88, 88}),
                             .setup =
                                 [](Node& node) {
                                     // The disc and the icon both let taps through, so that they
                                     // reach the Button on the chip itself.
                                     auto& icon = node.AddComponent<platform::ui::Image>(look::SeaLight, 44);
                                     icon.raycastTarget = false;
                                     // A downloaded picture is square; the chip shows it round.
                                     icon.SetRoundPicture(true);
                                 }}}},
            W{.name = "Name",
              .id = MainMenuWidget::AvatarName,
              .place = Place::Stretch(132, 20, 24, 20),
              .setup = widgets::Label({}, look::TitleSize, true, platform::ui::Alignment::MiddleLeft)}}};
}

W DeletionBanner()
{
    // The text keeps 300 units free on the right, where the timer takes 260 plus its 32 of margin,
    // so 8 units remain between them. The banner starts inactive and UpdateAccountDeletionBanner
    // alone switches it.
    return W{.name = "DeletionBanner",
             .id = MainMenuWidget::DeletionBanner,
             .place = {{0, 0}, {0, 0}, {0, 0}, {Margin, Margin}, {860, 96}},
             .setup = widgets::Panel(look::Refuse, look::PanelRadius),
             .children = {W{.name = "Text",
                            .id = MainMenuWidget::DeletionText,
                            .place = Place::Stretch(32, 8, 300, 8),
                            .setup = widgets::Label({}, look::BodySize, false, platform::ui::Alignment::MiddleLeft)},
                          W{.name = "Timer",
                            .id = MainMenuWidget::DeletionTimer,
                            .place = {{1, 0}, {1, 1}, {1, 0.5f}, {-32, 0}, {260, -16}},
                            .setup = widgets::Label({}, look::TitleSize, true, platform::ui::Alignment::MiddleRight)}},
             .active = false};
}

// The drawn glyphs of the buttons, the lock and the chip's default icon and frame.
void AddPictures(const WidgetIds<MainMenuWidget>& ids, const PictureSource& pictureOf)
{
    // Adds a white image, which leaves the sprite's own colours as they are, and lets taps pass
    // through to the node below.
    const auto picture = [](Node& node, platform::ui::SpriteId sprite) -> platform::ui::Image& {
        auto& image = node.AddComponent<platform::ui::Image>(platform::ui::Color{1, 1, 1, 1});
        image.SetSprite(sprite);
        image.raycastTarget = false;
        return image;
    };
    for (const auto& row : Buttons) {
        const platform::ui::SpriteId sprite = pictureOf(row.glyph);
        // A glyph the source does not know is skipped before any node is made, so that button
        // keeps its plain centred look and label position.
        if (sprite == platform::ui::NoSprite) {
            continue;
        }
        Node& button = ids.Node(row.widget);
        // Tells the two button kinds apart by width: 560 for the column counts as wide, 300 for
        // the corner does not. Shrinking the column's buttons through MenuButtonSize keeps the
        // test right as long as the corner ones stay narrower.
        const bool wide = button.Transform().sizeDelta.x >= MenuButtonSize.x;
        Node& icon = button.CreateChild("Icon");
        icon.EditTransform().anchorMin = icon.EditTransform().anchorMax = {0, 0.5f};
        icon.EditTransform().anchoredPosition = {wide ? 56.0f : 40.0f, 0};
        icon.EditTransform().sizeDelta = {GlyphSize, GlyphSize};
        picture(icon, sprite);
        button.GetComponent<UIButtonWithStates>()->stateIcons.push_back(icon.Ref());
        if (!wide) {
            // A narrow button's label moves right of its glyph.
            for (const auto& child : button.Children()) {
                if (child->Name() == "Label") {
                    // The glyph is centred at 40 and 56 wide, so it ends at 40 + 28 = 68; a left
                    // inset of 76 leaves 8 units before the label.
                    child->Stretch(76, 8, 14, 8);
                }
            }
        }
    }
    if (const platform::ui::SpriteId lock = pictureOf(pictures::LockGlyph); lock != platform::ui::NoSprite) {
        Node& node = ids.Node(MainMenuWidget::MapsLock);
        // The picture replaces the drawn padlock: the shapes are switched off and the image goes
        // on the lock's own node, so showing or hiding that node still works for either form.
        for (const auto& child : node.Children()) {
            child->SetActive(false);
        }
        picture(node, lock);
    }
    auto& chip = *ids.Node(MainMenuWidget::Avatar).GetComponent<UIMainMenuAvatarView>();
    chip.defaultIconSprite = pictureOf(pictures::DefaultAvatarIcon);
    chip.defaultFrameSprite = pictureOf(pictures::DefaultAvatarFrame);
    Node& icon = ids.Node(MainMenuWidget::AvatarIcon);
    // The plain icon is tinted with a sea colour; white removes the tint, which would otherwise
    // colour the avatar pictures too.
    icon.GetComponent<platform::ui::Image>()->SetColor({1, 1, 1, 1});
    // Created after the icon under the same parent, so the frame is drawn over the icon's edge.
    Node& frame = ids.Node(MainMenuWidget::AvatarColor).CreateChild("Frame");
    frame.Stretch();
    picture(frame, chip.defaultFrameSprite);
    chip.frameImage = frame.Ref();
}

} // namespace

// Works only while the rows of Buttons follow the enum's values; there is no range check, so the
// value must be one of the table's buttons.
MainMenuWidget UIMainMenuView::WidgetOf(MainMenuButton button)
{
    return Buttons[static_cast<int>(button)].widget;
}

IUIMainMenuAvatarView& UIMainMenuView::AvatarView()
{
    return Parts().Get<UIMainMenuAvatarView>(MainMenuWidget::Avatar);
}

std::unique_ptr<Node> UIMainMenuView::BuildTemplate(UIAnimationProvider& animations, UtcClock clock,
                                                    const PictureSource& pictureOf)
{
    auto root = std::make_unique<Node>();
    // The order here is the order on screen from top to bottom. The badges and the lock are
    // children of their buttons, so they move with them.
    std::vector<W> column = {
        MenuButton(MainMenuWidget::NewGame, "NewGame", {Badge(MainMenuWidget::OnlineGamesCounter, "OnlineGames")}),
        MenuButton(MainMenuWidget::MyGames, "MyGames", {Badge(MainMenuWidget::MyGamesCounter, "MyGamesCount")}),
        MenuButton(MainMenuWidget::TakeTurn, "TakeTurn", {Badge(MainMenuWidget::TakeTurnCounter, "TakeTurnCount")}),
        MenuButton(MainMenuWidget::Maps, "Maps", {Lock()}),
        MenuButton(MainMenuWidget::Campaign, "Campaign"),
        MenuButton(MainMenuWidget::Tournament, "Tournament"),
    };
    // Six buttons and the five gaps between them: 6 * 96 + 5 * 20 = 676. Adding a button means
    // changing both counts, and the 20 must match the spacing of the layout group below.
    const float columnHeight = 6 * MenuButtonSize.y + 5 * 20;
    // The corner row is 3 * 300 + 2 * 16 = 932 wide and the deletion banner 860. With a margin of
    // 40 at each side they need 40 + 860 + 932 + 40 = 1872 units of screen width to stay apart.
    // The column is moved into the spec and is empty afterwards.
    const W spec{
        .name = "UIMainMenuView",
        .id = MainMenuWidget::Screen,
        .place = Place::Stretch(),
        .setup = widgets::Panel(look::SeaDark, 0),
        .children =
            {W{.name = "Title",
               .id = MainMenuWidget::Title,
               .place = Place::Top(120, Margin, 560),
               .setup = widgets::Label("Brimholt", 72, true)},
             Chip(),
             W{.name = "Menu",
               .place = Place::Centered({MenuButtonSize.x, columnHeight}, {0, -20}),
               .setup = [](Node& node) { node.AddComponent<platform::ui::VerticalLayoutGroup>().spacing = 20; },
               .children = std::move(column)},
             W{.name = "Corner",
               .place = {{1, 0}, {1, 0}, {1, 0}, {-Margin, Margin}, {3 * CornerButtonSize.x + 2 * CornerSpacing, 96}},
               .setup = widgets::Row(CornerSpacing),
               .children = {W{.name = "Chat",
                              .id = MainMenuWidget::Chat,
                              .place = Place::Sized(CornerButtonSize),
                              .setup = widgets::StateButton(look::Control, look::Text),
                              .children = {Badge(MainMenuWidget::ChatCounter, "ChatCount")}},
                            W{.name = "HowToPlay",
                              .id = MainMenuWidget::HowToPlay,
                              .place = Place::Sized(CornerButtonSize),
                              .setup = widgets::StateButton(look::Control, look::Text)},
                            W{.name = "Settings",
                              .id = MainMenuWidget::Settings,
                              .place = Place::Sized(CornerButtonSize),
                              .setup = widgets::StateButton(look::Control, look::Text)}}},
             DeletionBanner()},
        .active = false};
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIMainMenuView>(animations, clock);
    Node& timer = ids.Node(MainMenuWidget::DeletionTimer);
    // The timer gets the same clock as the view, so the time left computed by the view and the
    // countdown follow one source.
    timer.AddComponent<UITimerReverse>(clock);
    for (const auto& row : Buttons) {
        view.Look().animationButtons.push_back(ids.Node(row.widget).Ref());
    }
    // Without a picture source the buttons show only their labels and the lock keeps its drawn
    // shapes. The pictures come after Build because they are added to nodes found by id.
    if (pictureOf) {
        AddPictures(ids, pictureOf);
    }
    return root;
}

void UIMainMenuView::Initialize()
{
    UIScreenView::Initialize();
    const auto& parts = Parts();
    // Dropping the earlier handlers lets this method run again without one click being reported
    // twice.
    clicks_.Clear();
    for (const auto& row : Buttons) {
        auto& button = parts.Get<UIButtonWithStates>(row.widget);
        button.SetLabel(app::LocalizationProvider::GetMainMenuString(row.labelKey));
        // The button value is copied into the handler, so one loop serves all rows and each
        // handler reports its own button.
        clicks_.Add(button.OnClick().Subscribe([this, b = row.button] { Press(b); }));
    }
    auto& chip = parts.Get<UIMainMenuAvatarView>(MainMenuWidget::Avatar);
    // The chip's component does not look for its parts; these references tell it which nodes show
    // the colour, the icon and the name.
    chip.colorImage = parts.Node(MainMenuWidget::AvatarColor).Ref();
    chip.iconImage = parts.Node(MainMenuWidget::AvatarIcon).Ref();
    chip.playerNameText = parts.Node(MainMenuWidget::AvatarName).Ref();
    // The chip is captured as the component itself, not as a local copy, so the handler may run
    // after this method returns, for as long as the component exists.
    clicks_.Add(
        parts.Get<platform::ui::Button>(MainMenuWidget::Avatar).OnClick().Subscribe([&chip] { chip.OnEditPressed(); }));
    parts.Get<platform::ui::Text>(MainMenuWidget::DeletionText)
        .SetText(app::LocalizationProvider::GetMainMenuString("account_deletion_banner"));
    auto& timer = parts.Get<UITimerReverse>(MainMenuWidget::DeletionTimer);
    using Keys = app::LocalizationKeys;
    timer.SetupTimeLocalization(app::LocalizationProvider::GetMainMenuString(Keys::DayPostfixShort),
                                app::LocalizationProvider::GetMainMenuString(Keys::HourPostfixShort),
                                app::LocalizationProvider::GetMainMenuString(Keys::MinutePostfixShort),
                                app::LocalizationProvider::GetMainMenuString(Keys::SecondPostfixShort));
}

void UIMainMenuView::OnShowStarted()
{
    UIScreenView::OnShowStarted();
    const auto& parts = Parts();
    // Hidden at each showing, so that numbers from the last visit do not appear while new counts
    // are being asked for.
    for (MainMenuWidget badge :
         {MainMenuWidget::ChatCounter, MainMenuWidget::MyGamesCounter, MainMenuWidget::TakeTurnCounter}) {
        parts.Node(badge).SetActive(false);
    }
    auto& chip = parts.Get<UIMainMenuAvatarView>(MainMenuWidget::Avatar);
    chip.Initialize();
    chip.SetActive(true);
}

void UIMainMenuView::Setup(std::shared_ptr<const UIPlayerAvatarModel> myPlayer, const app::UserProfileModel& profile)
{
    Parts().Get<UIMainMenuAvatarView>(MainMenuWidget::Avatar).Setup(std::move(myPlayer));
    UpdateAccountDeletionBanner(profile.WillBeDeletedAt);
}

// Shows one count on the badge that belongs to its type. A type without a badge of its own throws
// std::out_of_range before any part is touched, and the mediator catches that.
void UIMainMenuView::SetupInfoCounter(app::InfoCounterType type, int counter)
{
    // The starting value is never used: each case sets a badge and the default throws.
    MainMenuWidget badge{};
    switch (type) {
    case app::InfoCounterType::Chat:
        badge = MainMenuWidget::ChatCounter;
        break;
    case app::InfoCounterType::MyGame:
        badge = MainMenuWidget::MyGamesCounter;
        break;
    case app::InfoCounterType::MyTurn:
        badge = MainMenuWidget::TakeTurnCounter;
        break;
    case app::InfoCounterType::OnlineGame:
        badge = MainMenuWidget::OnlineGamesCounter;
        break;
    default:
        throw std::out_of_range("type: not a single badge of the main menu (" + std::to_string(static_cast<int>(type)) +
                                ")");
    }
    Parts().Get<InfoCounterView>(badge).SetCounter(counter);
}

// Shows, replaces or removes the deletion countdown. Without a moment the banner is hidden; with a
// future one the timer runs; with a past one the banner stays at zero. A call replaces whatever an
// earlier one started.
void UIMainMenuView::UpdateAccountDeletionBanner(std::optional<contract::DateTime> willBeDeletedAt)
{
    const auto& parts = Parts();
    parts.Node(MainMenuWidget::DeletionBanner).SetActive(willBeDeletedAt.has_value());
    auto& timer = parts.Get<UITimerReverse>(MainMenuWidget::DeletionTimer);
    // The old subscription goes first in all three cases, so a cancelled or postponed deletion
    // cannot raise deletionEnded_ through it.
    timerEnd_ = {};
    if (!willBeDeletedAt) {
        timer.Stop();
        return;
    }
    // Both sides must be UTC. For a deletion at 12:00:00 and a clock at 11:58:30, left is 90 and
    // the countdown starts from there; at 12:00:05 it is -5 and the branch below applies. Exactly
    // 0 still goes to Restart.
    const std::chrono::duration<double> left = willBeDeletedAt->ToTimePoint() - clock_();
    if (left.count() < 0) {
        // Already past when the menu shows: the banner stays, and nothing counts down to an end that has been.
        timer.Stop();
        // Done after Stop, so that the timer's node is on and its text reads zero whatever state
        // the stopped countdown left.
        timer.Owner().SetActive(true);
        timer.SetTime(UITimerReverse::Format(UITimerReverse::Seconds(0), "d"));
        return;
    }
    timer.Restart(left.count());
    // Subscribed only for a running countdown. The event leads the mediator to quit the
    // application, which is why a moment already past does not raise it.
    timerEnd_ = timer.End().Subscribe([this] { deletionEnded_.Raise(); });
}

void UIMainMenuView::SetAvailableMaps(app::AccountType loginType)
{
    // For a guest the button stops reacting and the lock appears; for other accounts both are
    // undone, so the call also suits a change of player.
    const bool guest = loginType == app::AccountType::Guest;
    const auto& parts = Parts();
    parts.Get<UIButtonWithStates>(MainMenuWidget::Maps).SetInteractable(!guest);
    parts.Node(MainMenuWidget::MapsLock).SetActive(guest);
}

void UIMainMenuView::Update(double deltaSeconds)
{
    UIScreenView::Update(deltaSeconds);
    std::vector<std::function<void()>> due;
    // The list is swapped out before it runs. An action that queues another one adds to the
    // emptied nextFrame_, so the new action waits for the next Update and the loop never walks a
    // list that is growing. The loop itself needs only the local list, which matters because the
    // map editor's action hides this menu from inside it.
    due.swap(nextFrame_);
    for (auto& action : due) {
        action();
    }
}

void UIMainMenuView::SetButtonLook(MainMenuButton button, bool enabled)
{
    Parts().Get<UIButtonWithStates>(WidgetOf(button)).SetActionEnable(enabled, enabled);
}

} // namespace gui
