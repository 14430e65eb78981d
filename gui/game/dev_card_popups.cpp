/*
 * Ties the keys of the development-card popups to what builds them. Each row names the mediator's
 * key, the view's interface and the mediator class, then gives two factories: one builds the
 * view's node template, the other builds the mediator from the container. Services are resolved
 * inside the second factory, so registering asks nothing of the container; a missing binding shows
 * up when that mediator is built, not here.
 */
#include "gui/game/dev_card_popups.hpp"

#include "gui/framework/widgets/ui_trading_resource_model.hpp"
#include "gui/game/alchemist_popup/alchemist_popup_mediator.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_mediator.hpp"
#include "gui/game/economy_pictures.hpp"
#include "gui/game/inventor_popup/inventor_popup_mediator.hpp"
#include "gui/game/select_dev_card_popup/select_dev_card_popup_mediator.hpp"
#include "gui/game/select_player_popup/select_player_popup_mediator.hpp"
#include "gui/game/select_resource_and_commodity_popup/select_resource_and_commodity_popup_mediator.hpp"
#include "gui/game/select_resource_popup/select_resource_popup_mediator.hpp"
#include "gui/game/select_resources_popup/select_resources_popup_mediator.hpp"

namespace gui {

// The template factories hold the animation provider by reference, so it must outlive the
// registry's use of them. The picture source is captured by value, and each factory that needs it
// carries its own copy.
void RegisterDevCardPopups(ViewRegistry& registry, UIAnimationProvider& animations, PictureSource pictures)
{
    using session::IClientDevCardService;
    using session::IClientGameService;
    using session::IGameMetaDataService;
    registry.Register<IUIDevCardsPopupMediator, IUIDevCardsPopupView, UIDevCardsPopupMediator>(
        [&animations] { return UIDevCardsPopupView::BuildTemplate(animations); },
        [pictures](platform::di::Container& c) {
            // The hand's mediator takes the client game cache and the card service as well,
            // because it reads my cards itself and passes the picked one on to be played. The
            // pickers below get neither.
            return std::make_shared<UIDevCardsPopupMediator>(
                MediatorContext::From(c), c.Resolve<IGameMetaDataService>(), c.Resolve<IClientGameService>(),
                c.Resolve<IClientDevCardService>(), pictures);
        });
    registry.Register<IUISelectResourcePopupMediator, IUISelectResourcePopupView, UISelectResourcePopupMediator>(
        [&animations] { return UISelectResourcePopupView::BuildTemplate(animations); },
        [pictures](platform::di::Container& c) {
            return std::make_shared<UISelectResourcePopupMediator>(MediatorContext::From(c),
                                                                   c.Resolve<IGameMetaDataService>(), pictures);
        });
    // Here the picture source goes to the view's template instead of the mediator, which needs
    // nothing beyond its context.
    registry.Register<IUISelectPlayerPopupMediator, IUISelectPlayerPopupView, UISelectPlayerPopupMediator>(
        [&animations, pictures] { return UISelectPlayerPopupView::BuildTemplate(animations, pictures); },
        [](platform::di::Container& c) {
            return std::make_shared<UISelectPlayerPopupMediator>(MediatorContext::From(c));
        });
    registry.Register<IUISelectResourcesPopupMediator, IUISelectResourcesPopupView, UISelectResourcesPopupMediator>(
        [&animations, pictures] {
            // The slot picture is looked up while the template is being built, so it becomes part
            // of the template; the mediator below still gets the whole source.
            return UISelectResourcesPopupView::BuildTemplate(animations, PictureOf(pictures, TableSlotPicture));
        },
        [pictures](platform::di::Container& c) {
            return std::make_shared<UISelectResourcesPopupMediator>(MediatorContext::From(c),
                                                                    c.Resolve<IGameMetaDataService>(), pictures);
        });
    registry.Register<IUISelectResourceAndCommodityPopupMediator, IUISelectResourceAndCommodityPopupView,
                      UISelectResourceAndCommodityPopupMediator>(
        [&animations] { return UISelectResourceAndCommodityPopupView::BuildTemplate(animations); },
        [pictures](platform::di::Container& c) {
            return std::make_shared<UISelectResourceAndCommodityPopupMediator>(
                MediatorContext::From(c), c.Resolve<IGameMetaDataService>(), pictures);
        });
    registry.Register<IUISelectDevCardPopupMediator, IUISelectDevCardPopupView, UISelectDevCardPopupMediator>(
        [&animations] { return UISelectDevCardPopupView::BuildTemplate(animations); },
        [pictures](platform::di::Container& c) {
            return std::make_shared<UISelectDevCardPopupMediator>(MediatorContext::From(c),
                                                                  c.Resolve<IGameMetaDataService>(), pictures);
        });
    // The Alchemist's popup takes no picture source and no meta data on either side.
    registry.Register<IUIDevCardAlchemistPopupMediator, IUIDevCardAlchemistPopupView, UIDevCardAlchemistPopupMediator>(
        [&animations] { return UIDevCardAlchemistPopupView::BuildTemplate(animations); },
        [](platform::di::Container& c) {
            return std::make_shared<UIDevCardAlchemistPopupMediator>(MediatorContext::From(c));
        });
    registry.Register<IUIDevCardInventorPopupMediator, IUIDevCardInventorPopupView, UIDevCardInventorPopupMediator>(
        [&animations] { return UIDevCardInventorPopupView::BuildTemplate(animations); },
        [pictures](platform::di::Container& c) {
            // The services are filled in by position, so this list must follow the order of the
            // members in Services. The map service and the view service are asked for in this row
            // alone.
            return std::make_shared<UIDevCardInventorPopupMediator>(
                MediatorContext::From(c), UIDevCardInventorPopupMediator::Services{
                                              c.Resolve<session::IGameMapService>(), c.Resolve<IGameMetaDataService>(),
                                              c.Resolve<app::views::IViewService>(), pictures});
        });
}

} // namespace gui
