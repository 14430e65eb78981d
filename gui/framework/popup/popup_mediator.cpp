/*
 * Shows one message at a time and reports the player's answer to the handler that came with the
 * model. Setup stores the handler, activation subscribes to the three buttons, and deactivation
 * lets them go. Close, cancel, confirm and back all end in OnClose, which uses the handler up.
 */
#include "gui/framework/popup/popup_mediator.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"

namespace gui {

void UIPopupMediator::Show(ViewCallback onComplete, bool forced, const app::views::ViewPayload& payload)
{
    // A view that is already hiding gives no warning. The call goes on to the base in either case.
    if (!CanShow() && BaseView() != nullptr && BaseView()->State() != UIViewState::Hiding) {
        app::LogUtility::LogWarning("UIPopupMediator, a message popup is already shown; the new message is ignored",
                                    app::ToString(app::LogGroupType::Mediator));
    }
    UIFullScreenPopupMediator::Show(std::move(onComplete), forced, payload);
}

void UIPopupMediator::Setup(const Payload& model)
{
    onClose_ = model.ResultHandler;
    View()->Setup(model);
}

void UIPopupMediator::OnActivationCompleted()
{
    Context().audio->PlaySound("sfx_ui_error");
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIPopupView& view = *View();
    buttons_[0] = view.ClosePressed().Subscribe([this] { OnClosePressed(); });
    buttons_[1] = view.ConfirmPressed().Subscribe([this] { OnViewConfirmPressed(); });
    buttons_[2] = view.CancelPressed().Subscribe([this] { OnViewCancelPressed(); });
}

void UIPopupMediator::OnDeactivationStarted()
{
    // Released before the base goes on, so a press during the hide cannot answer again.
    for (auto& button : buttons_) {
        button = {};
    }
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIPopupMediator::OnClosePressed()
{
    PLayCancelSound();
    Context().viewManager->Back();
    // Does nothing if Back() has already reported false, because OnClose empties onClose_ on its
    // first call.
    OnClose(false);
}

void UIPopupMediator::OnViewCancelPressed()
{
    OnClosePressed(); // the same way out
}

void UIPopupMediator::OnViewConfirmPressed()
{
    PlayConfirmSound();
    // Hides by type instead of going back, since Back() reports false and would use up the handler
    // before the true below.
    Context().viewManager->HideView<app::views::IUIPopupMediator>({}, false);
    OnClose(true);
}

void UIPopupMediator::OnClose(bool result)
{
    if (onClose_) {
        // The handler is moved out and the member cleared before the call, so a handler that sets
        // up another message does not have its new onClose_ wiped afterwards.
        std::function<void(bool)> handler = std::move(onClose_);
        onClose_ = nullptr;
        handler(result);
    }
}

void UIPopupMediator::Back()
{
    OnClose(false);
}

void RegisterMessagePopup(ViewRegistry& registry, UIAnimationProvider& animations,
                          platform::tween::TweenManager& tweens)
{
    registry.Register<app::views::IUIPopupMediator, IUIPopupView, UIPopupMediator>(
        [&animations, &tweens] { return UIPopupView::BuildTemplate(animations, tweens); },
        [](platform::di::Container& c) { return std::make_shared<UIPopupMediator>(MediatorContext::From(c)); });
}

} // namespace gui
