#pragma once
// The in-game statistics popup, opened with the game's current statistics from the HUD's scores button: a row per
// player in placement order with the best of each column marked, and the histogram of the dice sums thrown so far.
// A record without players leaves the popup as it was.
#include <memory>

#include "app/repositories/lobby_repository_interface.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/in_game_stats_popup/ui_in_game_stats_popup_view.hpp"
#include "gui/keys/in_game_stats_popup_key.hpp"

namespace gui {

struct InGameStatsServices
{
    std::shared_ptr<app::repositories::IUserRepository> userRepository;
    // The game's options, for its victory-point target; none leaves the points' bars empty.
    std::shared_ptr<app::repositories::ILobbyRepository> lobbyRepository;
};

class UIInGameStatsPopupMediator final
    : public UIFullScreenPopupMediator<IUIInGameStatsPopupView, IUIInGameStatsPopupMediator>
{
  public:
    UIInGameStatsPopupMediator(MediatorContext context, InGameStatsServices services)
        : UIFullScreenPopupMediator(std::move(context)), services_(std::move(services))
    {
    }

    bool IsBlurredBackgroundRequired() const override { return false; }

  protected:
    void Setup(const Payload& payload) override;

  private:
    void SetupView(const contract::GameCurrentStatsDto& data);

    InGameStatsServices services_;
};

} // namespace gui
