#pragma once
// The rules page opened from the how-to-play popup. The text is built once, when the page is first made, with the
// figures of the configuration filled in.
#include <memory>

#include "gui/framework/rules_popup/rules_page.hpp"
#include "gui/framework/rules_popup/ui_rules_popup_view.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/framework/view_registry.hpp"
#include "gui/keys/rules_popup_key.hpp"

namespace gui {

class UIRulesPopupMediator final : public UIFullScreenPopupMediator<IUIRulesPopupView, IUIRulesPopupMediator>
{
  public:
    UIRulesPopupMediator(MediatorContext context, std::shared_ptr<const session::IGameMetaDataService> meta,
                         RulesFigures figures)
        : UIFullScreenPopupMediator(std::move(context)), meta_(std::move(meta)), figures_(figures)
    {
    }
    bool IsBlurredBackgroundRequired() const override { return false; }

  protected:
    void Initialize() override;

  private:
    std::shared_ptr<const session::IGameMetaDataService> meta_;
    RulesFigures figures_;
};

// The container must bind the game meta data.
void RegisterRulesPopup(ViewRegistry& registry, UIAnimationProvider& animations, RulesFigures figures = {});

} // namespace gui
