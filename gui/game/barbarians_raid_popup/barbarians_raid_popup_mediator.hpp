#pragma once
// The result of a barbarian attack, opened by the HUD with the attack's record. The dice display is hidden while
// it shows and comes back a moment after it has hidden, unless it is shown again meanwhile; the HUD, blocked when
// the result arrived, is unblocked as it starts to hide.
#include <memory>
#include <optional>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/barbarians_raid_popup/barbarians_raid_popup_types.hpp"
#include "gui/game/barbarians_raid_popup/barbarians_raid_popup_view.hpp"
#include "gui/keys/barbarians_raid_popup_key.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/routine.hpp"
#include "platform/async/scheduler.hpp"

namespace gui {

class UIBarbariansRaidPopupMediator final
    : public UIFullScreenPopupMediator<IUIBarbariansRaidPopupView, IUIBarbariansRaidPopupMediator>
{
  public:
    // Without a scheduler the dice display comes back at once.
    UIBarbariansRaidPopupMediator(MediatorContext context, std::shared_ptr<platform::async::Scheduler> scheduler)
        : UIFullScreenPopupMediator(std::move(context)), scheduler_(std::move(scheduler))
    {
    }
    ~UIBarbariansRaidPopupMediator() override;
    UIBarbariansRaidPopupMediator(const UIBarbariansRaidPopupMediator&) = delete;
    UIBarbariansRaidPopupMediator& operator=(const UIBarbariansRaidPopupMediator&) = delete;

    // The wait after a hide before the dice display comes back.
    static constexpr float DisplayDicesDelaySeconds = 0.001f;

    void SetupBarbariansLose(const contract::BarbariansLoseDto& result);
    void SetupBarbariansWin(const contract::BarbariansWinDto& result);

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationStarted() override;
    void OnDeactivationStarted() override;
    void OnDeactivationCompleted() override;

  private:
    // The cached chip of each player in order; a player the cache does not know is left out with a warning.
    template <class Entries> PlayerChips ChipsOf(const Entries& entries) const;
    std::shared_ptr<UIGamePlayerAvatarModel> ChipOf(const contract::Guid& playerId) const;
    platform::async::Routine DisplayDicesAfterHide(platform::async::CancellationToken shownAgain);
    void CancelDisplayDices();

    std::shared_ptr<platform::async::Scheduler> scheduler_;
    std::optional<platform::async::CancellationTokenSource> shownAgain_;
    platform::async::RoutineHandle displayDices_;
};

} // namespace gui
