/*
 * Connects the map selection view with the map tasks and the lobby. A list request stores its
 * sorting and search and starts a fetch; the answer comes back later as a command and is filtered,
 * sorted and shown. A previewed entry takes the same round trip by map id, and its details are
 * kept only while that id is still the wanted one. View handlers live from the end of activation
 * to the start of deactivation, while the chosen map and sorting stay in the mediator.
 */
#include "gui/meta/game_lobby_select_map_popup/ui_game_lobby_select_map_popup_mediator.hpp"

#include <algorithm>

#include "app/localization/localization_provider.hpp"
#include "contract/codec/enum_names.hpp"
#include "gui/keys/game_lobby_players_popup_key.hpp"
#include "gui/keys/game_lobby_settings_popup_key.hpp"
#include "gui/meta/lobby/lobby_map.hpp"

namespace gui {

using contract::MapSearchCategory;
using contract::MapSearchSortingType;

namespace {

// Takes the text by value, so folding in place leaves the caller's string as it was.
std::string Folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), contract::fold_ascii);
    return text;
}

} // namespace

std::vector<contract::GameMapListItemDto>
UIGameLobbySelectMapPopupMediator::SortAndFilter(std::vector<contract::GameMapListItemDto> maps, int sorting,
                                                 const std::string& search)
{
    // Both sides are folded before the search, so "BAY" keeps "Amber Bay": "bay" is found at
    // position 6 of "amber bay". An empty search keeps the whole list.
    if (!search.empty()) {
        const std::string wanted = Folded(search);
        std::erase_if(maps, [&wanted](const auto& map) { return Folded(map.Name).find(wanted) == std::string::npos; });
    }
    using Item = contract::GameMapListItemDto;
    // The sort is stable, so maps with equal keys, say two with 40 games, stay in the order they
    // were received.
    const auto by = [&maps](auto less) { std::stable_sort(maps.begin(), maps.end(), less); };
    // The dropdown's index is cast straight to the enum. A value that matches no case leaves the
    // filtered maps in the order received.
    switch (static_cast<MapSearchSortingType>(sorting)) {
    case MapSearchSortingType::Newest:
        by([](const Item& a, const Item& b) { return a.CreatedAt > b.CreatedAt; });
        break;
    case MapSearchSortingType::MostGames:
        by([](const Item& a, const Item& b) { return a.GamesCount > b.GamesCount; });
        break;
    case MapSearchSortingType::Alphabetical:
        by([](const Item& a, const Item& b) { return Folded(a.Name) < Folded(b.Name); });
        break;
    case MapSearchSortingType::Oldest:
        by([](const Item& a, const Item& b) { return a.CreatedAt < b.CreatedAt; });
        break;
    case MapSearchSortingType::LeastGames:
        by([](const Item& a, const Item& b) { return a.GamesCount < b.GamesCount; });
        break;
    }
    return maps;
}

void UIGameLobbySelectMapPopupMediator::Initialize()
{
    UILobbyPageMediator::Initialize();
    std::vector<std::string> names;
    // The dropdown reports a position and SortAndFilter reads it as an enum value, so the table's
    // order has to agree with the enumerators' values.
    for (const auto& entry : contract::kEnumTable<MapSearchSortingType>) {
        names.push_back(app::LocalizationProvider::GetMainMenuString("lobby_sort_" + std::string(entry.name)));
    }
    View()->SetSortingTypes(names, static_cast<int>(MapSearchSortingType::MostGames));
}

void UIGameLobbySelectMapPopupMediator::OnActivationCompleted()
{
    UILobbyPageMediator::OnActivationCompleted();
    // A tab press may have left this false on the way out, so it is set again on activation.
    canGoToOtherPage_ = true;
    IUIGameLobbySelectMapPopupView& view = *View();
    handlers_.Add(
        view.MapsListRequired().Subscribe([this](MapSearchCategory category, int sorting, const std::string& search) {
            // Kept for ShowList, which runs when the answer arrives. An answer still on its way is
            // therefore shown with the latest sorting and search, not those it was requested with.
            sorting_ = sorting;
            search_ = search;
            if (category == MapSearchCategory::My) {
                maps_->GetPlayerMaps();
            } else {
                maps_->GetPresetMaps();
            }
        }));
    handlers_.Add(view.MapPreviewed().Subscribe([this](std::int64_t mapId) {
        // Stored before the request goes out, so the answer can be checked against it however soon
        // it comes.
        previewedMapId_ = mapId;
        maps_->GetGameMapDetails(mapId, contract::MapGettingType::Preview);
    }));
    handlers_.Add(view.MapSelected().Subscribe([this] {
        // Until the shown entry's preview has come, the map held is another's.
        if (!selectedMapModel_ || (previewedMapId_ && selectedMapModel_->MapId != *previewedMapId_)) {
            return;
        }
        PlayConfirmSound();
        Lobby().SetMap(*selectedMapModel_);
        MoveTo<IUIGameLobbySettingsPopupMediator>();
    }));
    handlers_.Add(view.GoToGameSettingsPage().Subscribe([this] {
        // The map must already be in the lobby; an entry that is only previewed does not count.
        // The flag drops a second press once a move has begun.
        if (!Lobby().MapModel() || !canGoToOtherPage_) {
            return;
        }
        PLayCancelSound();
        canGoToOtherPage_ = false;
        MoveTo<IUIGameLobbySettingsPopupMediator>();
    }));
    handlers_.Add(view.GoToPlayersPage().Subscribe([this] {
        if (!Lobby().MapModel() || !canGoToOtherPage_) {
            return;
        }
        PlayConfirmSound();
        if (Lobby().Lobby()) {
            MoveTo<IUIGameLobbyPlayersPopupMediator>();
        } else {
            // Creation finishes later, and LobbyLoadedCmd then makes the move. Until then the flag
            // keeps another press from creating a second lobby.
            canGoToOtherPage_ = false;
            Lobby().CreateNewLobby();
        }
    }));
    handlers_.Add(view.OnMapFilterPressed().Subscribe([this] { PLayToggleSound(); }));
    handlers_.Add(view.OnMapListPressed().Subscribe([this] { PLayToggleSound(); }));
}

void UIGameLobbySelectMapPopupMediator::OnDeactivationStarted()
{
    // Activation adds a full set of handlers again, so any left here would answer one press twice.
    handlers_.Clear();
    UILobbyPageMediator::OnDeactivationStarted();
}

void UIGameLobbySelectMapPopupMediator::ShowList(std::vector<contract::GameMapListItemDto> maps)
{
    View()->SetMapsList(SortAndFilter(std::move(maps), sorting_, search_));
}

void UIGameLobbySelectMapPopupMediator::OnCommandReceived(const app::OnGetPresetMapsSuccessCmd& command)
{
    ShowList(command.Maps);
}

void UIGameLobbySelectMapPopupMediator::OnCommandReceived(const app::OnGetPresetMapsFailedCmd& /*command*/)
{
    Log("OnCommandReceived OnGetPresetMapsFailedCmd");
}

void UIGameLobbySelectMapPopupMediator::OnCommandReceived(const app::OnGetPlayerMapsSuccessCmd& command)
{
    ShowList(command.Maps);
}

void UIGameLobbySelectMapPopupMediator::OnCommandReceived(const app::OnGetPlayerMapsFailedCmd& /*command*/)
{
    Log("OnCommandReceived OnGetPlayerMapsFailedCmd");
}

void UIGameLobbySelectMapPopupMediator::OnCommandReceived(const app::OnGetGameMapDetailsSuccessCmd& command)
{
    // Details fetched for other purposes are ignored, and so are late ones: if 7 and then 12 were
    // pressed, the answer for 7 is dropped.
    if (command.MapGettingType != contract::MapGettingType::Preview ||
        (previewedMapId_ && command.GameMapDetails.MapId != *previewedMapId_)) {
        return;
    }
    // When no map can be made from the details, the former model stays, and the id check in the
    // MapSelected handler refuses it if it belongs to another entry.
    if (auto map = TryMapFromDetails(command.GameMapDetails)) {
        selectedMapModel_ = std::move(map);
        View()->SetMap(*selectedMapModel_);
    }
}

void UIGameLobbySelectMapPopupMediator::OnCommandReceived(const app::OnGetGameMapDetailsFailedCmd& /*command*/)
{
    Log("OnCommandReceived OnGetGameMapDetailsFailedCmd");
}

void UIGameLobbySelectMapPopupMediator::OnCommandReceived(const app::LobbyLoadedCmd& /*command*/)
{
    MoveTo<IUIGameLobbyPlayersPopupMediator>();
}

void UIGameLobbySelectMapPopupMediator::OnCommandReceived(const app::ConnectionClosedCmd& /*command*/)
{
    Lobby().ResetLobby();
    HideSelf();
}

} // namespace gui
