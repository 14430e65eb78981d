/*
 * Builds the lobby players page and shows on it what the mediator passes in. BuildTemplate makes
 * the node tree without button captions; Initialize then sets the texts and turns button clicks
 * into events. UpdatePlayers redraws the seats from nothing: LockSlots empties them, then players
 * are put at their SlotIndex. isTimerStarted_ rules the bottom row, which offers Waiting or Start
 * while it is false and Ready or Cancel during a countdown. SetupOptions has to come before
 * UpdatePlayers, because the number of open seats is taken from the stored options.
 */
#include "gui/meta/game_lobby_players_popup/ui_game_lobby_players_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/framework/widgets/info_counter_view.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/framework/widgets/ui_timer_reverse.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "gui/meta/lobby/ui_lobby_map_preview.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = GameLobbyPlayersWidget;
using W = Widget<Id>;
using lobby::TopLeft;
namespace M = BrimholtGameplay::Models;

namespace {

constexpr Vec2 PanelSize{1800, 1000};
// Three columns take 3 * 260 + 2 * 30 = 840 and three rows 3 * 180 + 2 * 30 = 600. From 880, 250
// the seats thus end at 1720, 850, inside the panel and above the bottom row at 880.
constexpr Vec2 SlotSize{260, 180};
constexpr Vec2 SlotGap{30, 30};
constexpr Vec2 TooltipSize{400, 340};
constexpr float TabsY = 136;

std::string MainMenu(const std::string& key)
{
    return app::LocalizationProvider::GetMainMenuString(key);
}

// The button is made without a caption; Initialize sets it from its labels table, so a new button
// needs a line there.
W Button(Id id, const char* name, Place place, platform::ui::Color face = look::Control,
         platform::ui::Color label = look::Text)
{
    return W{.name = name, .id = id, .place = place, .setup = widgets::StateButton(face, label)};
}

// An option of the summary: its caption on the left, its value on the right.
W Option(Id id, const char* name, int column, int row)
{
    // Column 1, row 2 lands at x 440, y 860. Row 3 ends at 920 + 56 = 976, so a fifth row would
    // not fit the panel's 1000.
    const float x = 40 + column * 400;
    const float y = 740 + row * 60;
    // The name is also the caption's localization key, and only the value carries the id:
    // Initialize finds the caption as the first child of the value's parent, so the children must
    // keep this order.
    return W{.name = name,
             .place = TopLeft(x, y, 380, 56),
             .children = {W{.name = "Caption",
                            .place = Place::Stretch(0, 0, 130, 0),
                            .setup = widgets::Label(std::string("#") + name, look::CaptionSize, false,
                                                    platform::ui::Alignment::MiddleLeft)},
                          W{.name = "Value",
                            .id = id,
                            .place = {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {130, 0}},
                            .setup = widgets::Label("", look::BodySize, true, platform::ui::Alignment::MiddleRight)}}};
}

// One seat: the locked panel, the open seat's add button and the taken seat's chip, the last two tappable.
WidgetSetup SlotSetup(bool leftTooltip)
{
    return [leftTooltip](Node& node) {
        auto& slot = node.AddComponent<UIGameLobbyPlayerView>();
        slot.isLeftTooltip = leftTooltip;
        Node& locked = node.CreateChild("Locked");
        locked.Stretch();
        locked.AddComponent<platform::ui::Image>(platform::ui::Color::FromRgb(0x2a3040, 0.45f), look::PanelRadius)
            .raycastTarget = false;
        Node& lockedLabel = locked.CreateChild("Label");
        lockedLabel.Stretch();
        lockedLabel.AddComponent<platform::ui::Text>(MainMenu("lobby_slot_locked"),
                                                     platform::ui::FontSpec{look::CaptionSize, false}, look::FaintText);
        Node& add = node.CreateChild("Add");
        add.Stretch();
        add.AddComponent<platform::ui::Image>(look::Control, look::PanelRadius);
        add.AddComponent<platform::ui::Button>();
        Node& plus = add.CreateChild("Plus");
        plus.Stretch();
        plus.AddComponent<platform::ui::Text>("+", platform::ui::FontSpec{64, true}, look::Accent);
        Node& avatar = node.CreateChild("Avatar");
        avatar.Stretch();
        avatar.AddComponent<platform::ui::Image>(platform::ui::Color::FromRgb(0x2a3040, 0.6f), look::PanelRadius);
        avatar.AddComponent<platform::ui::Button>();
        // The chip is set up on the avatar node itself, beside its button, because SetPlayer looks
        // for the UIAvatarView on that node.
        lobby::AvatarChip(112)(avatar);
        // As a child of the chip the mark disappears with it when the seat is locked or opened. It
        // hangs from the top centre, 56 to the right and 100 down.
        Node& ready = avatar.CreateChild("Ready");
        ready.EditTransform().anchorMin = ready.EditTransform().anchorMax = {0.5f, 1};
        ready.EditTransform().anchoredPosition = {56, -100};
        ready.EditTransform().sizeDelta = {48, 48};
        ready.AddComponent<platform::ui::Image>(look::Accent, 24).raycastTarget = false;
        Node& check = ready.CreateChild("Check");
        check.Stretch();
        check.AddComponent<platform::ui::Text>("\xe2\x9c\x94", platform::ui::FontSpec{look::BodySize, true},
                                               look::OnAccent);
        // The seat skips a part whose reference is unset, without a message, so each of the four
        // has to be stored.
        slot.lockedPanel = locked.Ref();
        slot.addPanel = add.Ref();
        slot.avatar = avatar.Ref();
        slot.readyMark = ready.Ref();
    };
}

std::vector<W> Slots()
{
    std::vector<W> slots;
    for (std::size_t i = 0; i < UIGameLobbyPlayersPopupView::SlotCount; ++i) {
        // Seats run row by row: seat 5 is column 2, row 1, at x 2 * 290 = 580 and y 1 * 210 = 210.
        // The last column opens its tooltips to the left, where there is room.
        const int column = static_cast<int>(i % 3);
        const int row = static_cast<int>(i / 3);
        slots.push_back(W{
            .name = "Slot" + std::to_string(i),
            .place = TopLeft(column * (SlotSize.x + SlotGap.x), row * (SlotSize.y + SlotGap.y), SlotSize.x, SlotSize.y),
            .setup = SlotSetup(column == 2)});
    }
    return slots;
}

W Tooltip(Id id, const char* name, std::vector<W> parts)
{
    // Starts hidden at 0, 0; ShowTooltip moves it next to a seat before showing it.
    return W{.name = name,
             .id = id,
             .place = TopLeft(0, 0, TooltipSize.x, TooltipSize.y),
             .setup = widgets::Panel(platform::ui::Color::FromRgb(0x11141c, 0.98f)),
             .children = std::move(parts),
             .active = false};
}

Place TooltipRow(int row)
{
    // Rows 0, 1 and 2 are centred at 104, 0 and -104. With a height of 88 they leave gaps of 16
    // and reach 148 from the middle, inside the tooltip's 170.
    return Place::Centered({TooltipSize.x - 48, 88}, {0, 104 - row * 104.0f});
}

} // namespace

std::unique_ptr<Node> UIGameLobbyPlayersPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    std::vector<W> slots = Slots();
    // The tooltips share the seats' parent, so ShowTooltip can place them in the seats'
    // coordinates. They are added after the seats because Slot finds a seat by its child index.
    slots.push_back(
        Tooltip(Id::AddTooltip, "AddTooltip",
                {Button(Id::AddBot, "AddBot", TooltipRow(0)), Button(Id::ShareInvite, "ShareInvite", TooltipRow(1)),
                 Button(Id::SendToChat, "SendToChat", TooltipRow(2))}));
    slots.push_back(Tooltip(Id::InfoTooltip, "InfoTooltip",
                            {W{.name = "InfoName",
                               .id = Id::InfoName,
                               .place = TooltipRow(0),
                               .setup = widgets::Label("", look::BodySize, true)},
                             Button(Id::Remove, "Remove", TooltipRow(1), look::Refuse),
                             Button(Id::AddFriend, "AddFriend", TooltipRow(2))}));
    // Ready, Start, Cancel and Waiting start at the same point, 880, 880, so only one of them may
    // be active at a time.
    std::vector<W> parts = {
        Button(Id::TabPlayers, "TabPlayers", TopLeft(40, TabsY, 260, 88), look::Accent, look::OnAccent),
        Button(Id::TabSettings, "TabSettings", TopLeft(320, TabsY, 260, 88)),
        Button(Id::TabMap, "TabMap", TopLeft(600, TabsY, 260, 88)),
        W{.name = "InviteCode",
          .id = Id::InviteCode,
          .place = TopLeft(880, TabsY, 380, 88),
          .setup = widgets::Label("", look::BodySize, true, platform::ui::Alignment::MiddleRight)},
        Button(Id::Share, "Share", TopLeft(1280, TabsY, 220, 88)),
        W{.name = "Chat",
          .id = Id::Chat,
          .place = TopLeft(1520, TabsY, 240, 88),
          .setup = widgets::StateButton(look::Control, look::Text),
          .children =
              {W{.name = "ChatCounter",
                 .id = Id::ChatCounter,
                 .place = {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {48, 48}},
                 .setup =
                     [](Node& node) {
                         node.AddComponent<platform::ui::Image>(look::Refuse, 24).raycastTarget = false;
                         auto& badge = node.AddComponent<InfoCounterView>();
                         Node& text = node.CreateChild("Count");
                         text.Stretch();
                         text.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::CaptionSize, true});
                         badge.counterText = text.Ref();
                     },
                 .active = false}}},
        W{.name = "MapPreview",
          .id = Id::MapPreview,
          .place = TopLeft(40, 250, 760, 420),
          .setup = All({widgets::Panel(look::SeaDark, look::PanelRadius),
                        [](Node& node) { node.AddComponent<UILobbyMapPreview>(); }})},
        W{.name = "MapName",
          .id = Id::MapName,
          .place = TopLeft(40, 680, 760, 52),
          .setup = widgets::Label("", look::TitleSize, true)},
        Option(Id::VictoryPoints, "lobby_option_victory_points", 0, 0),
        Option(Id::TimePerTurn, "lobby_option_time_per_turn", 0, 1),
        Option(Id::Immunity, "lobby_option_immunity", 0, 2),
        Option(Id::BarbariansDelay, "lobby_option_barbarians_delay", 0, 3),
        Option(Id::CharitySevens, "lobby_option_charity_sevens", 1, 0),
        Option(Id::Culture, "lobby_option_culture", 1, 1),
        Option(Id::Raids, "lobby_option_raids", 1, 2),
        W{.name = "Slots",
          .id = Id::Slots,
          .place = TopLeft(880, 250, 3 * SlotSize.x + 2 * SlotGap.x, 3 * SlotSize.y + 2 * SlotGap.y),
          .children = std::move(slots)},
        Button(Id::Ready, "Ready", TopLeft(880, 880, 400, 104), look::Accent, look::OnAccent),
        Button(Id::Start, "Start", TopLeft(880, 880, 400, 104), look::Accent, look::OnAccent),
        Button(Id::Cancel, "Cancel", TopLeft(880, 880, 400, 104), look::Refuse),
        W{.name = "Waiting",
          .id = Id::Waiting,
          .place = TopLeft(880, 880, 480, 104),
          .setup = widgets::Label("", look::BodySize, false, platform::ui::Alignment::MiddleLeft)},
        W{.name = "OwnReady",
          .id = Id::OwnReady,
          .place = TopLeft(1300, 880, 240, 104),
          .setup = widgets::Label("", look::BodySize, true, platform::ui::Alignment::MiddleCenter, look::Accent)},
        W{.name = "Countdown",
          .id = Id::Countdown,
          .place = TopLeft(1560, 880, 200, 104),
          .setup = All({widgets::Label("", look::TitleSize, true, platform::ui::Alignment::MiddleRight),
                        [](Node& node) { node.AddComponent<UITimerReverse>(); }})},
    };
    const auto spec =
        widgets::PopupFrame<Id>("UIGameLobbyPlayersPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                PanelSize, {}, std::move(parts));
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIGameLobbyPlayersPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

UIGameLobbyPlayerView& UIGameLobbyPlayersPopupView::Slot(std::size_t index) const
{
    // index must be below SlotCount: the children after the seats are tooltips, which have no
    // UIGameLobbyPlayerView to dereference.
    return *Parts().Node(Id::Slots).Child(index)->GetComponent<UIGameLobbyPlayerView>();
}

void UIGameLobbyPlayersPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(MainMenu("lobby_players_title"));
    const std::pair<Id, const char*> labels[] = {{Id::TabPlayers, "lobby_tab_players"},
                                                 {Id::TabSettings, "lobby_tab_settings"},
                                                 {Id::TabMap, "lobby_tab_map"},
                                                 {Id::Share, "lobby_share"},
                                                 {Id::Chat, "lobby_chat"},
                                                 {Id::Ready, "lobby_ready"},
                                                 {Id::Start, "lobby_start"},
                                                 {Id::Cancel, "lobby_cancel"},
                                                 {Id::AddBot, "lobby_add_bot"},
                                                 {Id::ShareInvite, "lobby_share_invite"},
                                                 {Id::SendToChat, "lobby_send_to_chat"},
                                                 {Id::Remove, "lobby_remove_player"},
                                                 {Id::AddFriend, "lobby_add_friend"}};
    for (const auto& [id, key] : labels) {
        parts.Get<UIButtonWithStates>(id).SetLabel(MainMenu(key));
    }
    parts.Get<platform::ui::Text>(Id::Waiting).SetText(MainMenu("lobby_waiting_for_players"));
    parts.Get<platform::ui::Text>(Id::OwnReady).SetText(MainMenu("lobby_you_are_ready"));
    for (const Id option : {Id::VictoryPoints, Id::TimePerTurn, Id::Immunity, Id::BarbariansDelay, Id::CharitySevens,
                            Id::Culture, Id::Raids}) {
        // For Culture this goes from the value to its parent, named lobby_option_culture, and on
        // to child 0; the parent's name is then the key of the text.
        Node& caption = *parts.Node(option).Parent()->Child(0);
        auto& text = *caption.GetComponent<platform::ui::Text>();
        text.SetText(MainMenu(caption.Parent()->Name()));
    }
    parts.Get<UIButtonWithStates>(Id::TabPlayers).SetSelected(true);
    // Emptied first, so that a second Initialize would not leave two handlers on a button.
    handlers_.Clear();
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    // on is only used inside this method, so holding parts by reference is enough; the actions
    // passed in live longer and capture this.
    const auto on = [this, &parts](Id id, std::function<void()> action) {
        handlers_.Add(parts.Get<UIButtonWithStates>(id).OnClick().Subscribe(std::move(action)));
    };
    // The navigation buttons hide themselves until the next navigation update.
    const std::pair<Id, int> navigation[] = {{Id::Ready, 3}, {Id::Start, 1}, {Id::Cancel, 2}};
    for (const auto& [id, index] : navigation) {
        // id and index are copied into the handler because it outlives the loop, and structured
        // bindings cannot be captured plainly before C++20.
        on(id, [this, id = id, index = index] {
            // Hidden before the event is raised, so a handler that updates the navigation at once
            // has the last word.
            Parts().Node(id).SetActive(false);
            events_[index].Raise();
        });
    }
    on(Id::Share, [this] { events_[0].Raise(); });
    on(Id::Chat, [this] { events_[4].Raise(); });
    on(Id::TabSettings, [this] {
        if (IsOwner()) {
            events_[7].Raise();
        }
    });
    on(Id::TabMap, [this] {
        if (IsOwner()) {
            events_[8].Raise();
        }
    });
    on(Id::AddBot, [this] {
        if (IsOwner()) {
            HideTooltips();
            events_[5].Raise();
        }
    });
    // There is no owner check here, since only OnAddPressed opens this tooltip, and only for the
    // owner.
    on(Id::ShareInvite, [this] {
        HideTooltips();
        events_[0].Raise();
    });
    on(Id::SendToChat, [this] {
        HideTooltips();
        events_[6].Raise();
    });
    on(Id::Remove, [this] {
        HideTooltips();
        if (IsOwner()) {
            // The player noted by OnAvatarPressed when the tooltip was opened.
            kick_.Raise(infoPlayerId_);
        }
    });
    on(Id::AddFriend, [this] {
        HideTooltips();
        if (IsOwner()) {
            addFriend_.Raise(infoPlayerId_);
        }
    });
    for (std::size_t i = 0; i < SlotCount; ++i) {
        Slot(i).SetCallbacks([this](UIGameLobbyPlayerView& slot) { OnAddPressed(slot); },
                             [this](UIGameLobbyPlayerView& slot) { OnAvatarPressed(slot); });
    }
    HideTooltips();
}

void UIGameLobbyPlayersPopupView::OnShowCompleted()
{
    UIFullScreenPopupView::OnShowCompleted();
    // At the end of the countdown the whole bottom row goes, so nothing in it can be pressed any
    // more. The subscription lasts only while the page is shown, as OnHideStarted drops it.
    timerEnd_ = Parts().Get<UITimerReverse>(Id::Countdown).End().Subscribe([this] { HideNavigation(); });
}

void UIGameLobbyPlayersPopupView::OnHideStarted()
{
    timerEnd_ = {};
    UIFullScreenPopupView::OnHideStarted();
}

void UIGameLobbyPlayersPopupView::SetupTimeLocalization(std::string day, std::string hour, std::string minute,
                                                        std::string second)
{
    Parts()
        .Get<UITimerReverse>(Id::Countdown)
        .SetupTimeLocalization(std::move(day), std::move(hour), std::move(minute), std::move(second));
}

void UIGameLobbyPlayersPopupView::Setup(const contract::Guid& ownerId, const contract::Guid& myPlayerId,
                                        bool isLobbyCustom, const M::MapModel* map)
{
    lobbyOwnerId_ = ownerId;
    myPlayerId_ = myPlayerId;
    isLobbyCustom_ = isLobbyCustom;
    const auto& parts = Parts();
    // Only the owner moves to the other pages.
    parts.Node(Id::TabSettings).SetActive(IsOwner());
    parts.Node(Id::TabMap).SetActive(IsOwner());
    HideTooltips();
    HideNavigation();
    // Setup forgets a running countdown, so the caller has to call StartTimer again afterwards if
    // one is under way.
    isTimerStarted_ = false;
    // Without a map the preview keeps what it showed; SetupMap can follow when the map arrives.
    if (map != nullptr) {
        SetupMap(*map);
    }
}

void UIGameLobbyPlayersPopupView::SetupOptions(const contract::GameOptionsDto& options, contract::GameMode mode)
{
    // Kept because LockSlots needs MaximumPlayers again at every UpdatePlayers.
    gameOptions_ = options;
    const auto& parts = Parts();
    const std::string on = MainMenu("on"), off = MainMenu("off");
    const auto set = [&parts](Id id, const std::string& text) { parts.Get<platform::ui::Text>(id).SetText(text); };
    set(Id::VictoryPoints, std::to_string(options.VictoryPoints));
    set(Id::TimePerTurn, lobby::TimePerTurnText(options.TimePerTurn));
    set(Id::CharitySevens, options.EnableCharitySevenRolls ? on : off);
    set(Id::Culture, options.EnableCulture ? on : off);
    set(Id::Raids, options.EnableRaids ? on : off);
    set(Id::BarbariansDelay, std::to_string(options.BarbariansDelay));
    set(Id::Immunity, lobby::ImmunityText(options.Immunity));
    LockSlots();
    // The seats are empty now, so the caller has to follow with UpdatePlayers to bring players and
    // count back.
    playersCount_ = 0;
    parts.Get<UIButtonWithStates>(Id::AddBot).SetInteractable(mode != contract::GameMode::Ranked);
}

void UIGameLobbyPlayersPopupView::LockSlots()
{
    // Stays 0 until SetupOptions has run, which locks every seat.
    std::size_t open = 0;
    if (gameOptions_) {
        // With a maximum of 4 and more seats than that on the page, seats 0 to 3 open and the
        // others lock. A maximum above SlotCount is cut to SlotCount and logged.
        open = std::min<std::size_t>(gameOptions_->MaximumPlayers, SlotCount);
        if (gameOptions_->MaximumPlayers > SlotCount) {
            app::LogUtility::LogWarning("The lobby has more seats than the page shows: " +
                                            std::to_string(gameOptions_->MaximumPlayers),
                                        app::ToString(app::LogGroupType::Mediator));
        }
    }
    for (std::size_t i = 0; i < SlotCount; ++i) {
        if (i < open) {
            // Both calls also drop the seat's player, so this empties the whole page, not just the
            // locked seats.
            Slot(i).SetUnlocked();
        } else {
            Slot(i).SetLocked();
        }
    }
}

void UIGameLobbyPlayersPopupView::UpdatePlayers(const std::vector<contract::LobbyPlayerInfoDto>& players)
{
    // Starting from empty seats removes the chips of players who left or changed seats.
    LockSlots();
    // Counts every player received, even one skipped below for its seat, since this number helps
    // decide whether Start is offered.
    playersCount_ = static_cast<std::int32_t>(players.size());
    bool ownReady = false;
    for (const auto& player : players) {
        // A bad index costs only that player's chip; the others are still drawn. The sign is
        // tested before the cast, which would turn -1 into a huge number.
        if (player.SlotIndex < 0 || static_cast<std::size_t>(player.SlotIndex) >= SlotCount) {
            app::LogUtility::LogWarning("A lobby seat the page cannot show: " + std::to_string(player.SlotIndex),
                                        app::ToString(app::LogGroupType::Mediator));
            continue;
        }
        auto model = std::make_shared<M::GamePlayerModel>();
        model->PlayerId = player.Id;
        model->PlayerName = player.Name;
        auto chip = std::make_shared<UIGamePlayerAvatarModel>(model);
        chip->AvatarIcon = avatars_ ? avatars_(player.AvatarConfigId, player.IsBot) : platform::ui::NoSprite;
        // Ready marks appear only during a countdown. SetPlayer also replaces the locked face, so
        // a player in a seat beyond the maximum is still shown.
        Slot(static_cast<std::size_t>(player.SlotIndex)).SetPlayer(chip, isTimerStarted_ && player.IsReady);
        ownReady = ownReady || (player.Id == myPlayerId_ && player.IsReady);
    }
    if (ownReady) {
        // Only switched on here. Without a countdown HideNavigation below takes it away again, so
        // it is seen only while the timer runs.
        Parts().Node(Id::OwnReady).SetActive(true);
    }
    // HideNavigation would take away the countdown and its buttons, so an update during a
    // countdown stops here. A Ready button already pressed also stays hidden.
    if (isTimerStarted_) {
        return;
    }
    HideNavigation();
    ShowWaitingOrStart();
}

void UIGameLobbyPlayersPopupView::UpdateMap(const M::MapModel& map)
{
    // A map's name is its maker's text, never markup, and stays on its line over the options.
    auto& name = Parts().Get<platform::ui::Text>(Id::MapName);
    widgets::OneLineName(name);
    name.SetText(map.Name);
}

void UIGameLobbyPlayersPopupView::SetupMap(const M::MapModel& map)
{
    // Draws the preview only; the name is set by UpdateMap, so a new map needs both calls.
    Parts().Get<UILobbyMapPreview>(Id::MapPreview).Show(&map);
}

void UIGameLobbyPlayersPopupView::HideNavigation()
{
    const auto& parts = Parts();
    // Clears the row before each change of state. Countdown is only hidden here; StopTimer is what
    // halts it.
    for (const Id id : {Id::Ready, Id::Cancel, Id::Start, Id::Countdown, Id::Waiting, Id::OwnReady}) {
        parts.Node(id).SetActive(false);
    }
}

void UIGameLobbyPlayersPopupView::ShowWaitingOrStart()
{
    // Start needs the player's own custom game and at least MinPlayersCountToStart players.
    // Nothing is hidden here, so callers run HideNavigation first.
    const bool waiting = IsNotMyCustomGame() || playersCount_ < MinPlayersCountToStart;
    Parts().Node(waiting ? Id::Waiting : Id::Start).SetActive(true);
}

void UIGameLobbyPlayersPopupView::StartTimer(std::int32_t secondsRemaining)
{
    HideNavigation();
    const auto& parts = Parts();
    parts.Node(Id::Countdown).SetActive(true);
    parts.Get<UITimerReverse>(Id::Countdown).Restart(secondsRemaining);
    isTimerStarted_ = true;
    // Whoever could not start the game confirms with Ready; the other side gets Cancel.
    parts.Node(IsNotMyCustomGame() ? Id::Ready : Id::Cancel).SetActive(true);
}

void UIGameLobbyPlayersPopupView::StopTimer()
{
    // The mediator calls this whenever a player leaves, with or without a running countdown.
    HideNavigation();
    Parts().Get<UITimerReverse>(Id::Countdown).Stop();
    isTimerStarted_ = false;
    ShowWaitingOrStart();
}

void UIGameLobbyPlayersPopupView::UpdateChatCounter(std::int32_t count)
{
    Parts().Get<InfoCounterView>(Id::ChatCounter).SetCounter(count);
}

void UIGameLobbyPlayersPopupView::SetInviteCode(const std::string& code)
{
    const auto& parts = Parts();
    // An empty code gives an empty text instead of a lone prefix, and the label and Share are
    // hidden with it.
    parts.Get<platform::ui::Text>(Id::InviteCode)
        .SetText(code.empty() ? std::string{} : MainMenu("lobby_code") + " " + code);
    parts.Node(Id::InviteCode).SetActive(!code.empty());
    parts.Node(Id::Share).SetActive(!code.empty());
}

void UIGameLobbyPlayersPopupView::HideTooltips()
{
    Parts().Node(Id::AddTooltip).SetActive(false);
    Parts().Node(Id::InfoTooltip).SetActive(false);
}

void UIGameLobbyPlayersPopupView::ShowTooltip(Id tooltip, UIGameLobbyPlayerView& holder)
{
    HideTooltips();
    Node& node = Parts().Node(tooltip);
    // A seat at x 0 puts the tooltip at 0 + 130 = 130; one at 580 in the last column, opening
    // left, puts it at 580 - 400 + 130 = 310.
    const auto& slot = holder.Owner().Transform();
    // Beside the seat, towards the middle of the page.
    const float x = holder.isLeftTooltip ? slot.anchoredPosition.x - TooltipSize.x + SlotSize.x * 0.5f
                                         : slot.anchoredPosition.x + SlotSize.x * 0.5f;
    // y falls downwards, so max raises a tooltip that would hang too low: the limit is -600 + 340
    // - 40 = -300. A seat at y -420 asks for -510 and gets -300.
    node.SetAnchoredPosition({x, std::max(slot.anchoredPosition.y - SlotSize.y * 0.5f,
                                          -(3 * SlotSize.y + 2 * SlotGap.y) + TooltipSize.y - 40)});
    node.SetActive(true);
    // Puts it over the seats; as it already comes after them in child order, their indices for
    // Slot do not change.
    node.SetAsLastSibling();
}

void UIGameLobbyPlayersPopupView::OnAddPressed(UIGameLobbyPlayerView& slot)
{
    if (IsOwner()) {
        ShowTooltip(Id::AddTooltip, slot);
    }
}

void UIGameLobbyPlayersPopupView::OnAvatarPressed(UIGameLobbyPlayerView& slot)
{
    const auto& player = slot.Player();
    // The owner gets no actions on itself, nor on a seat without a player or with an empty id.
    if (!IsOwner() || player == nullptr || player->PlayerId() == myPlayerId_ ||
        player->PlayerId() == contract::Guid{}) {
        return;
    }
    // Remembered for Remove and AddFriend, which are pressed later and know no seat.
    infoPlayerId_ = player->PlayerId();
    // A name is a player's own text, so markup in it is shown as typed.
    Parts().Get<platform::ui::Text>(Id::InfoName).SetRichText(false);
    Parts().Get<platform::ui::Text>(Id::InfoName).SetText(player->GetPlayerName());
    ShowTooltip(Id::InfoTooltip, slot);
}

} // namespace gui
