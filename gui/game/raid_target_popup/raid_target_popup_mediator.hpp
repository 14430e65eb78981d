#pragma once
// The raid target, opened by the game screen when the tile of my raid touches buildings of several opponents. The
// raid button is disabled at every showing until a chip is tapped, so a choice of an earlier showing is never sent;
// raiding publishes PlayerRaidSelectConfirmationCmd and closes the popup as its back button would. Back alone sends
// nothing.
#include <optional>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/raid_target_popup/raid_target_popup_view.hpp"
#include "gui/keys/player_raid_selection_key.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class UIPlayerRaidSelectionMediator final
    : public UIFullScreenPopupMediator<IUIPlayerRaidSelectionView, IUIPlayerRaidSelectionMediator>
{
  public:
    using UIFullScreenPopupMediator::UIFullScreenPopupMediator;

    bool IsBlurredBackgroundRequired() const override { return false; }
    const std::optional<contract::Guid>& CurrentlySelectedPlayer() const { return currentlySelectedPlayer_; }

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void OnChangePlayer(const contract::Guid& playerId);
    void OnSelectPlayer();

    PlayerRaidSelectionInfo data_;
    std::optional<contract::Guid> currentlySelectedPlayer_;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
