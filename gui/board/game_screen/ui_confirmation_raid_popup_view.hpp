#pragma once
// The tile bubble: confirms or cancels a raid, the removal of a raid or a siege on the chosen tile. Each press
// answers once: the callbacks are forgotten after it, so a second press does nothing. Its owner shows and hides it.
#include "contract/value/guid.hpp"
#include "gui/board/game_screen/bubble_anchor.hpp"
#include "platform/events/subscription_list.hpp"

#include <functional>
#include <vector>

namespace gui::board {

class UIConfirmationRaidPopupView final : public platform::ui::Cloneable<UIConfirmationRaidPopupView>
{
  public:
    platform::ui::NodeRef confirmButton;
    platform::ui::NodeRef cancelButton;

    void Initialize();
    void Setup(const contract::Guid& hexId, std::vector<platform::ui::NodeRef> place,
               std::function<void(const contract::Guid&)> onConfirm, std::function<void()> onCancel);
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    bool IsShown() const { return Owner().ActiveSelf(); }
    void OnConfirm();
    void OnCancel();

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::function<void(const contract::Guid&)> _onConfirm;
    std::function<void()> _onCancel;
    contract::Guid _choosenHexId{};
    platform::events::SubscriptionList clicks_;
};

} // namespace gui::board
