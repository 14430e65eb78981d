/*
 * Runs the how-to-play popup: it passes the version to the view, listens to the view's buttons
 * while the popup is active, and turns a press into the rules page or an outside link. For a link,
 * OnPressed asks AddressOf for the address and Open hands it to the link utility. The links, the
 * link utility and the version reader come from the factory in RegisterHowToPlayPopup.
 */
#include "gui/framework/how_to_play_popup/ui_how_to_play_popup_mediator.hpp"

#include "app/environment/build_environment.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/keys/rules_popup_key.hpp"

namespace gui {

const std::string& UIHowToPlayPopupMediator::AddressOf(HowToPlayButton button) const
{
    // The result is a reference, so the empty address needs storage that outlives the call.
    static const std::string none;
    switch (button) {
    case HowToPlayButton::VideoTutorial:
        return links_.VideoTutorialUrl;
    // Feedback has no address of its own and shares the Discord one.
    case HowToPlayButton::Discord:
    case HowToPlayButton::Feedback:
        return links_.DiscordUrl;
    case HowToPlayButton::PrivacyPolicy:
        return links_.PrivacyPolicyUrl;
    case HowToPlayButton::TermsOfService:
        return links_.TermsOfServiceUrl;
    case HowToPlayButton::PrivacyAndGdpr:
        return links_.PrivacyAndGdprUrl;
    case HowToPlayButton::Rules:
    case HowToPlayButton::PlayTutorial:
        break;
    }
    return none;
}

void UIHowToPlayPopupMediator::Setup(const Payload& /*payload*/)
{
    // The version reader may be an empty function; the view then gets an empty version.
    View()->SetupVersion(version_ ? version_() : std::string{});
}

void UIHowToPlayPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    // Without this, a second activation with no deactivation between would subscribe twice and
    // open a link twice per press.
    handlers_.Clear();
    for (int i = 0; i < HowToPlayButtonCount; ++i) {
        const auto button = static_cast<HowToPlayButton>(i);
        handlers_.Add(View()->Pressed(button).Subscribe([this, button] { OnPressed(button); }));
    }
}

void UIHowToPlayPopupMediator::OnDeactivationStarted()
{
    // The handlers go before the base class starts its own deactivation, so a press from then on
    // does nothing.
    handlers_.Clear();
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIHowToPlayPopupMediator::OnPressed(HowToPlayButton button)
{
    switch (button) {
    case HowToPlayButton::Rules:
        PlayConfirmSound();
        Context().viewManager->ShowView<IUIRulesPopupMediator>();
        return;
    // Needs its own case: in the default branch its empty address would log a warning at every
    // press.
    case HowToPlayButton::PlayTutorial:
        return;
    default:
        Open(AddressOf(button));
    }
}

void UIHowToPlayPopupMediator::Open(const std::string& url) const
{
    // The tests run from left to right and stop at the first failure, so OpenURL is called only
    // with an allowed address and an existing utility. Each failure ends in the same warning.
    if (!LinkSettings::IsAllowed(url) || openLink_ == nullptr || !openLink_->OpenURL(url)) {
        app::LogUtility::LogWarning("UIHowToPlayPopupMediator, the link is not opened: \"" + url + "\"",
                                    app::ToString(app::LogGroupType::Mediator));
    }
}

void RegisterHowToPlayPopup(ViewRegistry& registry, UIAnimationProvider& animations, LinkSettings links)
{
    registry.Register<IUIHowToPlayPopupMediator, IUIHowToPlayPopupView, UIHowToPlayPopupMediator>(
        [&animations] { return UIHowToPlayPopupView::BuildTemplate(animations); },
        [links = std::move(links)](platform::di::Container& c) {
            auto openLink = std::make_shared<const app::OpenLinkUtility>(c.Resolve<platform::links::LinkOpener>());
            std::shared_ptr<const app::BuildEnvironment> environment = c.Resolve<app::BuildEnvironment>();
            // The reader shares ownership of the environment and asks for the version at each
            // call, so Setup shows the value of that moment. A missing version becomes an empty
            // string.
            auto version = [environment] {
                return environment->ClientConfiguration.GetFullVersion().value_or(std::string{});
            };
            // The links are copied, not moved, because the factory keeps its own set for the next
            // mediator it makes.
            return std::make_shared<UIHowToPlayPopupMediator>(MediatorContext::From(c), links, std::move(openLink),
                                                              std::move(version));
        });
}

} // namespace gui
