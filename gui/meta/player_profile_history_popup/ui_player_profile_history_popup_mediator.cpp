/*
 * Connects the History tab to the back end and to the other profile tabs. Initialize hands the
 * view a stock of avatar pictures, Setup sends the request, and the answer comes back as a command
 * that fills the list. The tab and settings handlers are held in events_ between activation and
 * deactivation.
 */
#include "gui/meta/player_profile_history_popup/ui_player_profile_history_popup_mediator.hpp"

#include "gui/keys/main_settings_popup_key.hpp"
#include "gui/meta/profile/profile_tabs.hpp"

namespace gui {

void UIPlayerProfileHistoryPopupMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    std::vector<platform::ui::SpriteId> icons;
    auto& avatars = Context().viewManager->Avatars();
    for (const auto& avatar : services_.metaData->Avatars()) {
        // Avatars without a sprite are left out, so the stock may end up empty; the view then sets
        // no icon.
        if (const auto sprite = avatars.GetAvatarById(avatar.Id); sprite != platform::ui::NoSprite) {
            icons.push_back(sprite);
        }
    }
    View()->SetMockAvatars(std::move(icons), platform::ui::NoSprite);
}

void UIPlayerProfileHistoryPopupMediator::Setup(const Payload& /*payload*/)
{
    // The request is an optional callback; when none is set, nothing is asked for.
    if (services_.getGamesHistory) {
        services_.getGamesHistory();
    }
}

void UIPlayerProfileHistoryPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIPlayerProfileHistoryPopupView& view = *View();
    events_[0] = view.GeneralSelected().Subscribe([this] { OnGeneralSelected(); });
    events_[1] = view.MapsSelected().Subscribe([this] { OnMapsSelected(); });
    events_[2] = view.SettingsPressed().Subscribe([this] { OnSettingsPressed(); });
}

void UIPlayerProfileHistoryPopupMediator::OnDeactivationStarted()
{
    for (auto& subscription : events_) {
        // Assigning an empty subscription ends the old one, so no tab press is handled while the
        // popup closes.
        subscription = {};
    }
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIPlayerProfileHistoryPopupMediator::OnCommandReceived(const app::OnGetPlayerGamesHistorySuccessCmd& command)
{
    View()->Setup(command.GamesHistory);
}

void UIPlayerProfileHistoryPopupMediator::OnGeneralSelected()
{
    // The type id names this popup as the one the switch starts from.
    SwitchProfileTab(Context().viewManager, *services_.users, ProfileTab::General,
                     typeid(IUIPlayerProfileHistoryPopupMediator));
}

void UIPlayerProfileHistoryPopupMediator::OnMapsSelected()
{
    SwitchProfileTab(Context().viewManager, *services_.users, ProfileTab::Maps,
                     typeid(IUIPlayerProfileHistoryPopupMediator));
}

void UIPlayerProfileHistoryPopupMediator::OnSettingsPressed()
{
    PlayConfirmSound();
    Context().viewManager->ShowView<IUIMainSettingsPopupMediator>();
}

} // namespace gui
