/*
 * Builds the settings page and translates between its widgets and the game options. BuildTemplate
 * lays out the nodes and adds the view, Initialize sets texts and turns presses into events, and
 * the option setters fill the dropdowns. Each dropdown has a vector of values beside it: Setup
 * looks up a value's index to show it, and the getters use the chosen index to find the value
 * again. The option setters must therefore run before Setup.
 */
#include "gui/meta/game_lobby_settings_popup/ui_game_lobby_settings_popup_view.hpp"

#include <algorithm>

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = GameLobbySettingsWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

// Right-aligned parts and the create button are placed from this width, so they follow when it
// changes.
constexpr Vec2 PanelSize{1800, 1000};
constexpr float TabsY = 136;
constexpr Vec2 SwitchSize{176, 88};

std::string MainMenu(const std::string& key)
{
    return app::LocalizationProvider::GetMainMenuString(key);
}

W Caption(const char* key, float x, float y, float width)
{
    // The key serves as both node name and text key. The height of 88 matches the controls, so
    // text aligned to the middle sits level with them.
    return W{.name = key,
             .place = TopLeft(x, y, width, 88),
             .setup = widgets::Label(MainMenu(key), look::BodySize, false, platform::ui::Alignment::MiddleLeft)};
}

// A pair of toggles under one group object: the first is on by default.
W Pair(Id group, const char* name, float y, Id first, const char* firstKey, Id second, const char* secondKey)
{
    // Positions are relative to the group: toggles 200 wide at 0 and 220 leave a gap of 20 and
    // fill the group's 420.
    const auto half = [](Id id, const char* key, float x) {
        return W{.name = key, .id = id, .place = TopLeft(x, 0, 200, 88), .setup = lobby::PairToggle(MainMenu(key))};
    };
    // Only the group component is added here. The toggles are tied to it in BuildTemplate, once
    // all the nodes exist.
    return W{.name = name,
             .id = group,
             .place = TopLeft(420, y, 420, 88),
             .setup = [](Node& node) { node.AddComponent<platform::ui::ToggleGroup>(); },
             .children = {half(first, firstKey, 0), half(second, secondKey, 220)}};
}

W Drop(Id id, const char* name, float y)
{
    // Built without choices; the matching Set...Options method supplies them.
    return W{.name = name, .id = id, .place = TopLeft(420, y, 420, 88), .setup = widgets::DropdownBox()};
}

W SwitchRow(Id id, const char* name, float y)
{
    return W{.name = name,
             .id = id,
             .place = TopLeft(PanelSize.x - 40 - SwitchSize.x, y, SwitchSize.x, SwitchSize.y),
             .setup = widgets::Switch()};
}

} // namespace

// Returns a finished node tree that the caller owns. The order matters: nodes first, then the
// links between them, then the view that works on them.
std::unique_ptr<Node> UIGameLobbySettingsPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    // Tabs are 260 wide and start at 40, 320 and 600, which leaves 20 between them. The accent
    // colours mark the tab of this page.
    const auto tab = [](Id id, const char* name, float x, bool selected) {
        return W{.name = name,
                 .id = id,
                 .place = TopLeft(x, TabsY, 260, 88),
                 .setup = selected ? widgets::StateButton(look::Accent, look::OnAccent)
                                   : widgets::StateButton(look::Control, look::Text)};
    };
    // Rows start at 270 and are 110 apart, so controls 88 high leave a gap of 22. The left column
    // has captions at 40 and controls at 420; the right one has captions at 960 and switches
    // against the margin. The create button ends at 856 + 104 = 960, which is 40 above the panel's
    // lower edge.
    std::vector<W> parts = {
        tab(Id::TabPlayers, "TabPlayers", 40, false),
        tab(Id::TabSettings, "TabSettings", 320, true),
        tab(Id::TabMap, "TabMap", 600, false),
        Caption("lobby_option_mode", 40, 270, 360),
        Pair(Id::RankGroup, "RankGroup", 270, Id::Normal, "lobby_mode_normal", Id::Ranked, "lobby_mode_ranked"),
        Caption("lobby_option_visibility", 40, 380, 360),
        Pair(Id::VisibilityGroup, "VisibilityGroup", 380, Id::Public, "lobby_visibility_public", Id::Private,
             "lobby_visibility_private"),
        Caption("lobby_option_time_per_turn", 40, 490, 360),
        Drop(Id::TimePerTurn, "TimePerTurnChoice", 490),
        Caption("lobby_option_victory_points", 40, 600, 360),
        Drop(Id::VictoryPoints, "VictoryPointsChoice", 600),
        Caption("lobby_option_immunity", 40, 710, 360),
        Drop(Id::Immunity, "ImmunityChoice", 710),
        Caption("lobby_option_barbarians_delay", 40, 820, 360),
        Drop(Id::BarbariansDelay, "BarbariansDelayChoice", 820),
        Caption("lobby_option_charity_sevens", 960, 270, 560),
        SwitchRow(Id::CharitySevens, "CharitySevens", 270),
        Caption("lobby_option_starting_resources", 960, 380, 560),
        SwitchRow(Id::StartingResources, "StartingResources", 380),
        Caption("lobby_option_raids", 960, 490, 560),
        SwitchRow(Id::Raids, "Raids", 490),
        Caption("lobby_option_culture", 960, 600, 560),
        SwitchRow(Id::Culture, "Culture", 600),
        Caption("lobby_option_lucky_seven_raid", 960, 710, 560),
        SwitchRow(Id::LuckySevenRaid, "LuckySevenRaid", 710),
        W{.name = "Create",
          .id = Id::Create,
          .place = TopLeft(PanelSize.x - 40 - 400, 856, 400, 104),
          .setup = widgets::StateButton(look::Accent, look::OnAccent)},
    };
    const auto spec =
        widgets::PopupFrame<Id>("UIGameLobbySettingsPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                PanelSize, {}, std::move(parts));
    // The nodes exist from here on, and ids finds them by enum value for the steps below.
    const auto& ids = Build(*root, spec);
    // SetFocused needs this component on the panel and doesn't check for it.
    ids.Node(Id::Panel).AddComponent<platform::ui::CanvasGroup>();
    // A toggle refers to its group's node, which exists only after Build, so the link can't be
    // part of the layout above.
    for (const Id member : {Id::Normal, Id::Ranked}) {
        ids.Get<platform::ui::Toggle>(member).group = ids.Node(Id::RankGroup).Ref();
    }
    for (const Id member : {Id::Public, Id::Private}) {
        ids.Get<platform::ui::Toggle>(member).group = ids.Node(Id::VisibilityGroup).Ref();
    }
    auto& view = root->AddComponent<UIGameLobbySettingsPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

// Prepares a view for use: texts that don't depend on the options, then the event wiring. Values
// are left to Setup.
void UIGameLobbySettingsPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(MainMenu("lobby_settings_title"));
    const std::pair<Id, const char*> labels[] = {
        {Id::TabPlayers, "lobby_tab_players"}, {Id::TabSettings, "lobby_tab_settings"}, {Id::TabMap, "lobby_tab_map"}};
    for (const auto& [id, key] : labels) {
        parts.Get<UIButtonWithStates>(id).SetLabel(MainMenu(key));
    }
    parts.Get<UIButtonWithStates>(Id::TabSettings).SetSelected(true);
    // Drops earlier subscriptions, so a repeated Initialize doesn't raise each event twice.
    handlers_.Clear();
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    // The numbers are slots in events_ and must agree with the accessors that hand those events
    // out.
    const std::pair<Id, int> buttons[] = {{Id::Create, 0}, {Id::TabMap, 1}, {Id::TabPlayers, 2}};
    for (const auto& [id, index] : buttons) {
        // i copies the slot number, since the loop's variables are gone by the time the button is
        // pressed.
        handlers_.Add(parts.Get<UIButtonWithStates>(id).OnClick().Subscribe([this, i = index] { events_[i].Raise(); }));
    }
    // All the rule switches raise the same event, so a listener learns that one changed but not
    // which.
    for (const Id rule : {Id::CharitySevens, Id::StartingResources, Id::Raids, Id::Culture, Id::LuckySevenRaid}) {
        handlers_.Add(
            parts.Get<platform::ui::Toggle>(rule).ValueChanged().Subscribe([this](bool) { events_[3].Raise(); }));
    }
}

// The paired toggles raise none of the view's own events; the caller subscribes to them directly.
// The pointers refer to toggles owned by the page's nodes.
std::vector<platform::ui::Toggle*> UIGameLobbySettingsPopupView::GroupToggles() const
{
    const auto& parts = Parts();
    return {&parts.Get<platform::ui::Toggle>(Id::Normal), &parts.Get<platform::ui::Toggle>(Id::Ranked),
            &parts.Get<platform::ui::Toggle>(Id::Public), &parts.Get<platform::ui::Toggle>(Id::Private)};
}

// Shows the given options on every control. The dropdowns can only select values already in their
// lists, so a changed list has to be set first.
void UIGameLobbySettingsPopupView::Setup(const contract::GameOptionsDto& options, bool isLobbyCreated)
{
    const auto& parts = Parts();
    // One toggle is turned off before the other is turned on, so a pair never has both on, even
    // for a moment.
    const auto pair = [&parts](Id first, Id second, bool firstOn) {
        parts.Get<platform::ui::Toggle>(firstOn ? second : first).SetIsOn(false, false);
        parts.Get<platform::ui::Toggle>(firstOn ? first : second).SetIsOn(true, false);
    };
    // Inside a lobby the button applies the changed options rather than making a lobby.
    parts.Get<UIButtonWithStates>(Id::Create).SetLabel(MainMenu(isLobbyCreated ? "lobby_apply" : "lobby_create"));
    // The mode is chosen once, before the lobby exists; the toggles show the options' mode either way.
    pair(Id::Ranked, Id::Normal, options.Mode == contract::GameMode::Ranked);
    // Locked in both directions once a lobby exists, while visibility and the other options stay
    // open to change.
    parts.Get<platform::ui::Toggle>(Id::Normal).SetInteractable(!isLobbyCreated);
    parts.Get<platform::ui::Toggle>(Id::Ranked).SetInteractable(!isLobbyCreated);
    pair(Id::Public, Id::Private, options.Visibility == contract::GameVisibility::Public);
    Select(Id::TimePerTurn, timePerTurnValues_, options.TimePerTurn);
    Select(Id::VictoryPoints, victoryPointValues_, options.VictoryPoints);
    Select(Id::Immunity, immunityTypeValues_, options.Immunity);
    Select(Id::BarbariansDelay, barbariansDelayValues_, options.BarbariansDelay);
    const std::pair<Id, bool> rules[] = {{Id::CharitySevens, options.EnableCharitySevenRolls},
                                         {Id::StartingResources, options.EnableStartingResources},
                                         {Id::Raids, options.EnableRaids},
                                         {Id::Culture, options.EnableCulture},
                                         {Id::LuckySevenRaid, options.EnableLuckySevenRaid}};
    for (const auto& [id, on] : rules) {
        parts.Get<platform::ui::Toggle>(id).SetIsOn(on, false);
    }
}

// Shows a value by its position: 21 in {13, 17, 21, 25, 30} selects index 2. A value that isn't in
// the list leaves the dropdown as it was.
template <class T> void UIGameLobbySettingsPopupView::Select(Id id, const std::vector<T>& values, T value)
{
    const auto it = std::find(values.begin(), values.end(), value);
    if (it != values.end()) {
        Parts().Get<platform::ui::Dropdown>(id).SetValue(static_cast<int>(it - values.begin()), false);
    }
}

// Values and labels must have the same length and order, since only the index connects them. Call
// Setup afterwards to select the current value in the new list.
void UIGameLobbySettingsPopupView::SetTimesPerTurnOptions(std::vector<contract::TimePerTurn> values,
                                                          std::vector<std::string> labels)
{
    timePerTurnValues_ = std::move(values);
    Parts().Get<platform::ui::Dropdown>(Id::TimePerTurn).SetOptions(std::move(labels));
}

void UIGameLobbySettingsPopupView::SetVictoryPointsOptions(std::vector<std::uint32_t> values,
                                                           std::vector<std::string> labels)
{
    // The values stay here for lookups, and the dropdown receives nothing but the labels.
    victoryPointValues_ = std::move(values);
    Parts().Get<platform::ui::Dropdown>(Id::VictoryPoints).SetOptions(std::move(labels));
}

void UIGameLobbySettingsPopupView::SetImmunityOptions(std::vector<contract::ImmunityType> values,
                                                      std::vector<std::string> labels)
{
    immunityTypeValues_ = std::move(values);
    Parts().Get<platform::ui::Dropdown>(Id::Immunity).SetOptions(std::move(labels));
}

void UIGameLobbySettingsPopupView::SetBarbariansDelaysOptions(std::vector<std::uint32_t> values,
                                                              std::vector<std::string> labels)
{
    barbariansDelayValues_ = std::move(values);
    Parts().Get<platform::ui::Dropdown>(Id::BarbariansDelay).SetOptions(std::move(labels));
}

bool UIGameLobbySettingsPopupView::IsOn(Id id) const
{
    return Parts().Get<platform::ui::Toggle>(id).IsOn();
}

// An index into the list last set for that dropdown, meaningful only together with its vector of
// values.
int UIGameLobbySettingsPopupView::Selected(Id id) const
{
    return Parts().Get<platform::ui::Dropdown>(id).Value();
}

namespace {
// Turns a dropdown index into its value. An index below zero or past the end gives the fallback:
// with five values, 4 is the last valid index, and -1 or 5 falls back. An empty list therefore
// gives the fallback too.
template <class T> T At(const std::vector<T>& values, int index, T fallback)
{
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                         : fallback;
}
} // namespace

bool UIGameLobbySettingsPopupView::IsRanked() const
{
    // Reading one toggle is enough, because Setup and the toggle group keep the other one
    // opposite.
    return IsOn(Id::Ranked);
}

bool UIGameLobbySettingsPopupView::IsPublic() const
{
    return IsOn(Id::Public);
}

contract::TimePerTurn UIGameLobbySettingsPopupView::GetTimePerTurn() const
{
    // The index refers to the current list: 0 is OneMinute in the full list and OneDay when only
    // days are offered.
    return At(timePerTurnValues_, Selected(Id::TimePerTurn), contract::TimePerTurn::OneMinute);
}

std::uint32_t UIGameLobbySettingsPopupView::GetVictoryPoints() const
{
    // The suffix makes the fallback unsigned like the list's values; a plain 21 is an int, and the
    // template couldn't settle on one type.
    return At(victoryPointValues_, Selected(Id::VictoryPoints), 21u);
}

contract::ImmunityType UIGameLobbySettingsPopupView::GetImmunity() const
{
    return At(immunityTypeValues_, Selected(Id::Immunity), contract::ImmunityType::Off);
}

std::uint32_t UIGameLobbySettingsPopupView::GetBarbariansDelay() const
{
    return At(barbariansDelayValues_, Selected(Id::BarbariansDelay), 0u);
}

void UIGameLobbySettingsPopupView::SetFocused(bool focused)
{
    // Acts on the whole panel at once, so single controls keep their own settings, such as the
    // locked mode toggles.
    Parts().Node(Id::Panel).GetComponent<platform::ui::CanvasGroup>()->interactable = focused;
}

} // namespace gui
