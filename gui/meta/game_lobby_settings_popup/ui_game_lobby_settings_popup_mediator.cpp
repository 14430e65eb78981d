/*
 * Connects the settings page to the lobby data. Initialize gives the dropdowns their choices,
 * Setup fits the time list to the lobby's state and shows the stored options, and activation
 * subscribes to the view's events. Edits stay in the view until the create button or a page change
 * reads them back through CreateGameOptionsFromView. Commands then report a loaded lobby, changed
 * options or a closed connection.
 */
#include "gui/meta/game_lobby_settings_popup/ui_game_lobby_settings_popup_mediator.hpp"

#include "gui/keys/game_lobby_players_popup_key.hpp"
#include "gui/keys/game_lobby_select_map_popup_key.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"

namespace gui {

using contract::TimePerTurn;

void UIGameLobbySettingsPopupMediator::Initialize()
{
    UILobbyPageMediator::Initialize();
    IUIGameLobbySettingsPopupView& view = *View();
    // The full list, minutes and days together; Setup replaces it once the lobby's state is known.
    SetTimesPerTurn({TimePerTurn::OneMinute, TimePerTurn::OneAndHalfMinute, TimePerTurn::OneDay, TimePerTurn::TwoDays,
                     TimePerTurn::ThreeDays, TimePerTurn::FiveDays});
    std::vector<std::uint32_t> points(std::begin(VictoryPoints), std::end(VictoryPoints));
    std::vector<std::string> labels;
    // Labels are made in the order of the values, because the view turns a dropdown index back
    // into a value by position.
    for (const auto value : points) {
        labels.push_back(std::to_string(value));
    }
    view.SetVictoryPointsOptions(points, labels);
    using contract::ImmunityType;
    std::vector<ImmunityType> immunities = {ImmunityType::Off,   ImmunityType::VP3,  ImmunityType::VP5,
                                            ImmunityType::VP10,  ImmunityType::VP15, ImmunityType::VP20,
                                            ImmunityType::Always};
    // The setter took its own copy of the labels, so the vector can be reused for the next
    // dropdown.
    labels.clear();
    for (const auto value : immunities) {
        labels.push_back(lobby::ImmunityText(value));
    }
    view.SetImmunityOptions(immunities, labels);
    std::vector<std::uint32_t> delays(std::begin(BarbariansDelays), std::end(BarbariansDelays));
    labels.clear();
    for (const auto value : delays) {
        labels.push_back(std::to_string(value));
    }
    view.SetBarbariansDelaysOptions(delays, labels);
}

void UIGameLobbySettingsPopupMediator::SetTimesPerTurn(std::vector<TimePerTurn> values)
{
    // The single route for changing the time list, so values and labels stay equal in length and
    // order.
    std::vector<std::string> labels;
    for (const auto value : values) {
        labels.push_back(lobby::TimePerTurnText(value));
    }
    View()->SetTimesPerTurnOptions(std::move(values), std::move(labels));
}

void UIGameLobbySettingsPopupMediator::Setup(const Payload& data)
{
    // A payload without CanChangeMap counts as permission to change the map.
    canChangeMap_ = !data.CanChangeMap || *data.CanChangeMap;
    const auto options = Lobby().GameOptions();
    const bool inLobby = Lobby().Lobby().has_value();
    // The list depends on the lobby, and so do the indexes: OneDay is index 2 in the full list but
    // index 0 in the list of days. The view keeps the matching values for this reason.
    if (!inLobby) {
        SetTimesPerTurn({TimePerTurn::OneMinute, TimePerTurn::OneAndHalfMinute, TimePerTurn::OneDay,
                         TimePerTurn::TwoDays, TimePerTurn::ThreeDays, TimePerTurn::FiveDays});
    } else if (options.TimePerTurn == TimePerTurn::OneMinute || options.TimePerTurn == TimePerTurn::OneAndHalfMinute) {
        SetTimesPerTurn({TimePerTurn::OneMinute, TimePerTurn::OneAndHalfMinute});
    } else {
        SetTimesPerTurn({TimePerTurn::OneDay, TimePerTurn::TwoDays, TimePerTurn::ThreeDays, TimePerTurn::FiveDays});
    }
    // After the rebuild, so that the current time per turn is selected in the new list.
    View()->Setup(options, inLobby);
}

void UIGameLobbySettingsPopupMediator::Focused()
{
    // Focus can change while there is no view, so both focus methods check for one.
    if (View() != nullptr) {
        View()->SetFocused(true);
    }
}

void UIGameLobbySettingsPopupMediator::UnFocused()
{
    if (View() != nullptr) {
        View()->SetFocused(false);
    }
}

void UIGameLobbySettingsPopupMediator::OnActivationCompleted()
{
    UILobbyPageMediator::OnActivationCompleted();
    IUIGameLobbySettingsPopupView& view = *View();
    // Subscriptions are made on each activation and dropped when deactivation starts, so handlers
    // don't pile up when the page is shown again.
    handlers_.Add(view.CreateLobby().Subscribe([this] {
        PlayConfirmSound();
        // With a lobby the button applies changes and moves on. Without one, the options must be
        // stored before the lobby is requested; the page then changes when LobbyLoadedCmd arrives.
        if (Lobby().Lobby()) {
            GoToPlayersPage();
        } else {
            Lobby().UpdateLobbyOptions(CreateGameOptionsFromView());
            Lobby().CreateNewLobby();
        }
    }));
    handlers_.Add(view.GoToPlayersPage().Subscribe([this] {
        PLayCancelSound();
        if (Lobby().Lobby()) {
            GoToPlayersPage();
        } else {
            Lobby().CreateNewLobby();
        }
    }));
    handlers_.Add(view.GoToSelectMapPage().Subscribe([this] {
        // Returns before the sound and before anything is sent, so a press has no effect while the
        // map is fixed.
        if (!canChangeMap_) {
            return;
        }
        PLayCancelSound();
        // Sent before the move, while this page's view can still be read.
        SendChangedOptions();
        MoveTo<IUIGameLobbySelectMapPopupMediator>();
    }));
    handlers_.Add(view.OnToggleSwitched().Subscribe([this] { PLayToggleSound(); }));
    for (platform::ui::Toggle* toggle : view.GroupToggles()) {
        handlers_.Add(toggle->ValueChanged().Subscribe([this](bool on) {
            // Switching a pair turns one toggle off and the other on; reacting only to the one
            // turned on gives a single sound.
            if (on) {
                PLayToggleSound();
            }
        }));
    }
}

void UIGameLobbySettingsPopupMediator::OnDeactivationStarted()
{
    // Handlers go first, so no press reaches this page while the base class closes it down.
    handlers_.Clear();
    UILobbyPageMediator::OnDeactivationStarted();
}

contract::GameOptionsDto UIGameLobbySettingsPopupMediator::CreateGameOptionsFromView() const
{
    const IUIGameLobbySettingsPopupView& view = *View();
    // Starting from the stored options keeps the values of fields this page doesn't show.
    contract::GameOptionsDto options = Lobby().GameOptions(); // a field-by-field copy
    options.Visibility = view.IsPublic() ? contract::GameVisibility::Public : contract::GameVisibility::Private;
    options.Mode = view.IsRanked() ? contract::GameMode::Ranked : contract::GameMode::Normal;
    options.TimePerTurn = view.GetTimePerTurn();
    options.VictoryPoints = view.GetVictoryPoints();
    options.Immunity = view.GetImmunity();
    options.BarbariansDelay = view.GetBarbariansDelay();
    options.EnableCharitySevenRolls = view.IsCharity7RollsOn();
    options.EnableStartingResources = view.IsStartingResourcesOn();
    options.EnableRaids = view.IsRaidsOn();
    options.EnableCulture = view.IsCultureOn();
    options.EnableLuckySevenRaid = view.IsLucky7RaidOn();
    return options;
}

std::pair<contract::GameOptionsDto, bool> UIGameLobbySettingsPopupMediator::UpdateGameOptions() const
{
    const auto options = CreateGameOptionsFromView();
    const auto current = Lobby().GameOptions();
    // Compares the same fields that CreateGameOptionsFromView writes, so a new option must be
    // added in both places. With a stored delay of 5 and 7 on the page, changed is true.
    const bool changed = options.Visibility != current.Visibility || options.Mode != current.Mode ||
                         options.TimePerTurn != current.TimePerTurn || options.VictoryPoints != current.VictoryPoints ||
                         options.Immunity != current.Immunity || options.BarbariansDelay != current.BarbariansDelay ||
                         options.EnableCharitySevenRolls != current.EnableCharitySevenRolls ||
                         options.EnableStartingResources != current.EnableStartingResources ||
                         options.EnableRaids != current.EnableRaids || options.EnableCulture != current.EnableCulture ||
                         options.EnableLuckySevenRaid != current.EnableLuckySevenRaid;
    return {options, changed};
}

void UIGameLobbySettingsPopupMediator::SendChangedOptions()
{
    // Unchanged options aren't sent, so just looking at the page causes no update.
    const auto [options, changed] = UpdateGameOptions();
    if (changed) {
        Lobby().UpdateLobbyOptions(options);
    }
}

void UIGameLobbySettingsPopupMediator::GoToPlayersPage()
{
    SendChangedOptions();
    // Hands the map permission on, along with the mode as the page shows it now.
    MoveTo<IUIGameLobbyPlayersPopupMediator>({canChangeMap_, View()->IsRanked()});
}

void UIGameLobbySettingsPopupMediator::OnCommandReceived(const app::LobbyLoadedCmd& /*command*/)
{
    GoToPlayersPage();
}

void UIGameLobbySettingsPopupMediator::OnCommandReceived(const app::LobbyOptionsUpdatedCmd& /*command*/)
{
    // Refreshes the shown values from the stored options; the dropdown lists stay as Setup last
    // built them.
    View()->Setup(Lobby().GameOptions(), Lobby().Lobby().has_value());
}

void UIGameLobbySettingsPopupMediator::OnCommandReceived(const app::ConnectionClosedCmd& /*command*/)
{
    // The lobby is reset before the page hides, so its state is gone by the time the page closes.
    Lobby().ResetLobby();
    HideSelf();
}

} // namespace gui
