#pragma once
// The how-to-play popup of the main menu: the rules page above it, the links of the link settings opened outside
// the client, and the application's version, refreshed on every showing. Only the rules button sounds.
#include <functional>
#include <memory>
#include <string>

#include "app/utilities/open_link_utility.hpp"
#include "gui/framework/how_to_play_popup/link_settings.hpp"
#include "gui/framework/how_to_play_popup/ui_how_to_play_popup_view.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/framework/view_registry.hpp"
#include "gui/keys/how_to_play_popup_key.hpp"

namespace gui {

class UIHowToPlayPopupMediator final
    : public UIFullScreenPopupMediator<IUIHowToPlayPopupView, IUIHowToPlayPopupMediator>
{
  public:
    UIHowToPlayPopupMediator(MediatorContext context, LinkSettings links,
                             std::shared_ptr<const app::OpenLinkUtility> openLink, std::function<std::string()> version)
        : UIFullScreenPopupMediator(std::move(context)), links_(std::move(links)), openLink_(std::move(openLink)),
          version_(std::move(version))
    {
    }
    bool IsBlurredBackgroundRequired() const override { return false; }

    // The address a button opens; empty for the rules and play-tutorial buttons.
    const std::string& AddressOf(HowToPlayButton button) const;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void OnPressed(HowToPlayButton button);
    void Open(const std::string& url) const;

    LinkSettings links_;
    std::shared_ptr<const app::OpenLinkUtility> openLink_;
    std::function<std::string()> version_;
    platform::events::SubscriptionList handlers_;
};

// The container must bind the link opener and the build environment (whose full version the popup shows).
void RegisterHowToPlayPopup(ViewRegistry& registry, UIAnimationProvider& animations, LinkSettings links);

} // namespace gui
