/*
 * Holds the table of views as constant data and looks rows up in it by view class name. Row walks
 * the array that ViewStorageModels returns, so both share one table, built once and never changed
 * afterwards. The entries are plain text and not types: the compiler does not tie them to the
 * classes they name, so renaming a class means editing its row by hand. A lookup gives back a
 * reference into the table, or throws when no row matches.
 */
#include "gui/framework/view_storage_provider.hpp"

#include <stdexcept>
#include <string>

namespace gui {

// Returns the whole table by reference, without copying it. The array is a function-local static,
// so it exists from the first call on, whichever translation unit asks first, and the language
// makes that first initialization safe across threads. The names are views of string literals,
// which live as long as the program, so a string_view taken from a row stays valid after the
// caller drops the row.
const std::array<ViewStorageModel, ViewStorageProvider::RowCount>& ViewStorageProvider::ViewStorageModels()
{
    // The five values of a row follow the member order of ViewStorageModel: view class, view
    // interface, mediator interface, mediator class, layer. The first four share a type, so
    // swapping two of them still compiles. The names follow a pattern: UITradingView gives
    // IUITradingView, IUITradingMediator and UITradingMediator. The layer can't be read from the
    // name: UITradingView and UIEmailAuthenticatorView sit in Popup although neither says so,
    // while UIAuthenticatorView is a Screen. RowCount must change with the rows: a 51st row fails
    // to compile, but a missing one leaves a blank row with empty names and layer None.
    static const std::array<ViewStorageModel, RowCount> rows = {{
        {"UILoadingOverlayView", "IUILoadingOverlayView", "IUILoadingOverlayMediator", "UILoadingOverlayMediator",
         UIViewGroup::Overlay},
        {"UIMapEditorView", "IUIMapEditorView", "IUIMapEditorMediator", "UIMapEditorMediator", UIViewGroup::Screen},
        {"UIPopupView", "IUIPopupView", "IUIPopupMediator", "UIPopupMediator", UIViewGroup::Popup},
        {"UIMainMenuView", "IUIMainMenuView", "IUIMainMenuMediator", "UIMainMenuMediator", UIViewGroup::Screen},
        {"UIHowToPlayPopupView", "IUIHowToPlayPopupView", "IUIHowToPlayPopupMediator", "UIHowToPlayPopupMediator",
         UIViewGroup::Popup},
        {"UIRulesPopupView", "IUIRulesPopupView", "IUIRulesPopupMediator", "UIRulesPopupMediator", UIViewGroup::Popup},
        {"UIGameScreenView", "IUIGameScreenView", "IUIGameScreenMediator", "UIGameScreenMediator", UIViewGroup::Screen},
        {"UIGameHudView", "IUIGameHudView", "IUIGameHudMediator", "UIGameHudMediator", UIViewGroup::TopPanel},
        {"UIProductionChartView", "IUIProductionChartView", "IUIProductionChartMediator", "UIProductionChartMediator",
         UIViewGroup::Popup},
        {"UITradingView", "IUITradingView", "IUITradingMediator", "UITradingMediator", UIViewGroup::Popup},
        {"UIMilitaryPopupView", "IUIMilitaryPopupView", "IUIMilitaryPopupMediator", "UIMilitaryPopupMediator",
         UIViewGroup::Popup},
        {"UIBuildPopupView", "IUIBuildPopupView", "IUIBuildPopupMediator", "UIBuildPopupMediator", UIViewGroup::Popup},
        {"UICulturePopupView", "IUICulturePopupView", "IUICulturePopupMediator", "UICulturePopupMediator",
         UIViewGroup::Popup},
        {"UIBurgerMenuPopupView", "IUIBurgerMenuPopupView", "IUIBurgerMenuPopupMediator", "UIBurgerMenuPopupMediator",
         UIViewGroup::Popup},
        {"UINewGamePopupView", "IUINewGamePopupView", "IUINewGamePopupMediator", "UINewGamePopupMediator",
         UIViewGroup::Popup},
        {"UIBarbariansRaidPopupView", "IUIBarbariansRaidPopupView", "IUIBarbariansRaidPopupMediator",
         "UIBarbariansRaidPopupMediator", UIViewGroup::Popup},
        {"UIGameLobbySelectMapPopupView", "IUIGameLobbySelectMapPopupView", "IUIGameLobbySelectMapPopupMediator",
         "UIGameLobbySelectMapPopupMediator", UIViewGroup::Popup},
        {"UIGameLobbySettingsPopupView", "IUIGameLobbySettingsPopupView", "IUIGameLobbySettingsPopupMediator",
         "UIGameLobbySettingsPopupMediator", UIViewGroup::Popup},
        {"UIGameLobbyPlayersPopupView", "IUIGameLobbyPlayersPopupView", "IUIGameLobbyPlayersPopupMediator",
         "UIGameLobbyPlayersPopupMediator", UIViewGroup::Popup},
        {"UIGameCompletedPopupView", "IUIGameCompletedPopupView", "IUIGameCompletedPopupMediator",
         "UIGameCompletedPopupMediator", UIViewGroup::Popup},
        {"UIGameCompletedDetailsPopupView", "IUIGameCompletedDetailsPopupView", "IUIGameCompletedDetailsPopupMediator",
         "UIGameCompletedDetailsPopupMediator", UIViewGroup::Popup},
        {"UIAuthenticatorView", "IUIAuthenticatorView", "IUIAuthenticatorMediator", "UIAuthenticatorMediator",
         UIViewGroup::Screen},
        {"UIEmailAuthenticatorView", "IUIEmailAuthenticatorView", "IUIEmailAuthenticatorMediator",
         "UIEmailAuthenticatorMediator", UIViewGroup::Popup},
        {"UIJoinGamesPopupView", "IUIJoinGamesPopupView", "IUIJoinGamesPopupMediator", "UIJoinGamesPopupMediator",
         UIViewGroup::Popup},
        {"UIMyGamesPopupView", "IUIMyGamesPopupView", "IUIMyGamesPopupMediator", "UIMyGamesPopupMediator",
         UIViewGroup::Popup},
        {"UICardDiscardsPopupView", "IUICardDiscardsPopupView", "IUICardDiscardsPopupMediator",
         "UICardDiscardsPopupMediator", UIViewGroup::Popup},
        {"UIPlayerRaidSelectionView", "IUIPlayerRaidSelectionView", "IUIPlayerRaidSelectionMediator",
         "UIPlayerRaidSelectionMediator", UIViewGroup::Popup},
        {"UIIslandExplorerPopupView", "IUIIslandExplorerPopupView", "IUIIslandExplorerPopupMediator",
         "UIIslandExplorerPopupMediator", UIViewGroup::Popup},
        {"UIMyPlayerProfilePopupView", "IUIMyPlayerProfilePopupView", "IUIMyPlayerProfilePopupMediator",
         "UIMyPlayerProfilePopupMediator", UIViewGroup::Popup},
        {"UIGuestPlayerProfilePopupView", "IUIGuestPlayerProfilePopupView", "IUIGuestPlayerProfilePopupMediator",
         "UIGuestPlayerProfilePopupMediator", UIViewGroup::Popup},
        {"UIOtherPlayerProfilePopupView", "IUIOtherPlayerProfilePopupView", "IUIOtherPlayerProfilePopupMediator",
         "UIOtherPlayerProfilePopupMediator", UIViewGroup::Popup},
        {"UIPlayerProfileHistoryPopupView", "IUIPlayerProfileHistoryPopupView", "IUIPlayerProfileHistoryPopupMediator",
         "UIPlayerProfileHistoryPopupMediator", UIViewGroup::Popup},
        {"UIPlayerProfileMapsPopupView", "IUIPlayerProfileMapsPopupView", "IUIPlayerProfileMapsPopupMediator",
         "UIPlayerProfileMapsPopupMediator", UIViewGroup::Popup},
        {"UIAutoTradePopupView", "IUIAutoTradePopupView", "IUIAutoTradePopupMediator", "UIAutoTradePopupMediator",
         UIViewGroup::Popup},
        {"UIDevCardsPopupView", "IUIDevCardsPopupView", "IUIDevCardsPopupMediator", "UIDevCardsPopupMediator",
         UIViewGroup::Popup},
        {"UIMainSettingsPopupView", "IUIMainSettingsPopupView", "IUIMainSettingsPopupMediator",
         "UIMainSettingsPopupMediator", UIViewGroup::Popup},
        {"UIAccountDeletionPopupView", "IUIAccountDeletionPopupView", "IUIAccountDeletionPopupMediator",
         "UIAccountDeletionPopupMediator", UIViewGroup::Popup},
        {"UIMapSavedPopupView", "IUIMapSavedPopupView", "IUIMapSavedPopupMediator", "UIMapSavedPopupMediator",
         UIViewGroup::Popup},
        {"UIInGameStatsPopupView", "IUIInGameStatsPopupView", "IUIInGameStatsPopupMediator",
         "UIInGameStatsPopupMediator", UIViewGroup::Popup},
        {"UIChatPopupView", "IUIChatPopupView", "IUIChatPopupMediator", "UIChatPopupMediator", UIViewGroup::Popup},
        {"UIDevCardInventorPopupView", "IUIDevCardInventorPopupView", "IUIDevCardInventorPopupMediator",
         "UIDevCardInventorPopupMediator", UIViewGroup::Popup},
        {"UIForceUpdatePopupView", "IUIForceUpdatePopupView", "IUIForceUpdatePopupMediator",
         "UIForceUpdatePopupMediator", UIViewGroup::Popup},
        {"UIProfileItemAvatarPopupView", "IUIProfileItemAvatarPopupView", "IUIProfileItemAvatarPopupMediator",
         "UIProfileItemAvatarPopupMediator", UIViewGroup::Popup},
        {"UISelectResourcePopupView", "IUISelectResourcePopupView", "IUISelectResourcePopupMediator",
         "UISelectResourcePopupMediator", UIViewGroup::Popup},
        {"UISelectPlayerPopupView", "IUISelectPlayerPopupView", "IUISelectPlayerPopupMediator",
         "UISelectPlayerPopupMediator", UIViewGroup::Popup},
        {"UISelectResourcesPopupView", "IUISelectResourcesPopupView", "IUISelectResourcesPopupMediator",
         "UISelectResourcesPopupMediator", UIViewGroup::Popup},
        {"UISelectDevCardPopupView", "IUISelectDevCardPopupView", "IUISelectDevCardPopupMediator",
         "UISelectDevCardPopupMediator", UIViewGroup::Popup},
        {"UIDevCardAlchemistPopupView", "IUIDevCardAlchemistPopupView", "IUIDevCardAlchemistPopupMediator",
         "UIDevCardAlchemistPopupMediator", UIViewGroup::Popup},
        {"UISelectResourceAndCommodityPopupView", "IUISelectResourceAndCommodityPopupView",
         "IUISelectResourceAndCommodityPopupMediator", "UISelectResourceAndCommodityPopupMediator", UIViewGroup::Popup},
        {"UIMetropolisBuildPopupView", "IUIMetropolisBuildPopupView", "IUIMetropolisBuildPopupMediator",
         "UIMetropolisBuildPopupMediator", UIViewGroup::Popup},
    }};
    // The reference stays valid until the program's static objects are destroyed, so callers may
    // keep it or pointers to its rows.
    return rows;
}

// Finds a row by a linear search, at most 50 comparisons, in table order. For example,
// "UIGameHudView" passes over seven rows and returns the eighth, whose layer is TopPanel. The
// argument must be the view class itself: "IUIGameHudView" or "UIGameHudMediator" throws, though
// both appear in that same row. The argument is read only during the call, so a temporary string
// will do.
const ViewStorageModel& ViewStorageProvider::Row(std::string_view viewClass)
{
    // Iterates by reference because the address of the element is handed out; a copy made by the
    // loop would be gone once the function returned.
    for (const auto& row : ViewStorageModels()) {
        // Compares the full text, case included, so "UIPopupView" does not match
        // "UIRulesPopupView". If two rows carried the same class, the earlier one would win and
        // the later one would be unreachable from here.
        if (row.ViewClass == viewClass) {
            return row;
        }
    }
    // Copies the name into a std::string because a string_view can't be appended to a literal with
    // +, and the exception's message must outlive the caller's text.
    throw std::out_of_range("The view registry has no row for " + std::string(viewClass));
}

} // namespace gui
