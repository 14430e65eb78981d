#pragma once
// The details table of the end of the game, opened from the summary with the game's final statistics: every
// player by placement with every statistic of the game, the collected resources in the HUD configuration's order
// (resources, then commodities, a missing one as 0). It closes with its back button or the back key.
#include <memory>
#include <vector>

#include "app/repositories/user_repository_interface.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/game_completed_details_popup/ui_game_completed_details_popup_view.hpp"
#include "gui/keys/game_completed_details_popup_key.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

struct GameCompletedDetailsServices
{
    std::shared_ptr<app::repositories::IUserRepository> userRepository;
    std::shared_ptr<session::IGameMetaDataService> gameMetaDataService;
    PictureSource pictureOf; // the resource icons; none without
};

class UIGameCompletedDetailsPopupMediator final
    : public UIFullScreenPopupMediator<IUIGameCompletedDetailsPopupView, IUIGameCompletedDetailsPopupMediator>
{
  public:
    UIGameCompletedDetailsPopupMediator(MediatorContext context, GameCompletedDetailsServices services)
        : UIFullScreenPopupMediator(std::move(context)), services_(std::move(services))
    {
    }

    bool IsBlurredBackgroundRequired() const override { return false; }

    // One entry per id of resourceIds followed by commodityIds, with the amount of data's first entry of that id.
    static std::vector<stats::ResourceWithAmountModel>
    GetPlayerResources(const std::vector<contract::ResourceWithAmountConfigDto>& data,
                       const std::vector<contract::Guid>& resourceIds, const std::vector<contract::Guid>& commodityIds);
    // The same into resources, whose capacity a later showing reuses.
    static void GetPlayerResources(const std::vector<contract::ResourceWithAmountConfigDto>& data,
                                   const std::vector<contract::Guid>& resourceIds,
                                   const std::vector<contract::Guid>& commodityIds,
                                   std::vector<stats::ResourceWithAmountModel>& resources);

  protected:
    void Initialize() override;
    void Setup(const Payload& payload) override;

  private:
    void SetupView(const contract::GameCompleteStatsDto& data);

    GameCompletedDetailsServices services_;
    // Kept between showings, so that a later one fills them in place.
    std::vector<std::reference_wrapper<const contract::PlayerGameCompleteStatsDto>> ordered_;
    std::vector<stats::PlayerGameCompleteStatsModel> models_;
};

} // namespace gui
