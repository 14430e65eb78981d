/*
 * Fills the rules page once, when its view is made, and registers the popup with a template
 * builder and a mediator factory.
 */
#include "gui/framework/rules_popup/ui_rules_popup_mediator.hpp"

namespace gui {

void UIRulesPopupMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    View()->SetSections(RulesPage::Sections(*meta_, figures_));
}

void RegisterRulesPopup(ViewRegistry& registry, UIAnimationProvider& animations, RulesFigures figures)
{
    // The animations are captured by reference and must outlive the registered factories; the
    // figures are copied.
    registry.Register<IUIRulesPopupMediator, IUIRulesPopupView, UIRulesPopupMediator>(
        [&animations] { return UIRulesPopupView::BuildTemplate(animations); },
        [figures](platform::di::Container& c) {
            return std::make_shared<UIRulesPopupMediator>(MediatorContext::From(c),
                                                          c.Resolve<session::IGameMetaDataService>(), figures);
        });
}

} // namespace gui
