/*
 * Fills the view registry with the economy popups: each entry pairs a mediator and a view
 * interface with one function that builds the view's template and another that makes the mediator
 * from the container. Services are resolved inside the mediator functions, so they have to be
 * bound by the time one runs, not when the popups are registered. A receiver at the end turns the
 * game's automatic trade command into a shown popup.
 */
#include "gui/game/economy_popups.hpp"

#include "app/views/view_service.hpp"
#include "gui/framework/pictures.hpp"
#include "session/game/game_model_commands.hpp"

#include "gui/game/auto_trade_popup/auto_trade_popup_mediator.hpp"
#include "gui/game/card_discard_popup/card_discard_popup_mediator.hpp"
#include "gui/game/culture_popup/culture_popup_mediator.hpp"
#include "gui/game/economy_pictures.hpp"
#include "gui/game/metropolis_build_popup/metropolis_build_popup_mediator.hpp"
#include "gui/game/military_popup/military_popup_mediator.hpp"
#include "gui/game/production_chart/production_chart_mediator.hpp"
#include "gui/game/trading_popup/trading_popup_mediator.hpp"

namespace gui {

// The template builders capture the animation provider by reference, so it must outlive every call
// of them. The picture source is copied into each function that uses it, so the caller's own may
// go away after registration.
void RegisterEconomyPopups(ViewRegistry& registry, UIAnimationProvider& animations, PictureSource pictures)
{
    using session::IClientGameService;
    using session::IGameController;
    using session::IGameMetaDataService;
    registry.Register<IUIAutoTradePopupMediator, IUIAutoTradePopupView, UIAutoTradePopupMediator>(
        [&animations] { return UIAutoTradePopupView::BuildTemplate(animations); },
        [pictures](platform::di::Container& c) {
            return std::make_shared<UIAutoTradePopupMediator>(
                MediatorContext::From(c), c.Resolve<IGameMetaDataService>(), c.Resolve<IClientGameService>(),
                c.Resolve<IGameController>(), pictures);
        });
    registry.Register<IUICardDiscardsPopupMediator, IUICardDiscardsPopupView, UICardDiscardsPopupMediator>(
        [&animations, pictures] {
            return UICardDiscardsPopupView::BuildTemplate(animations, PictureOf(pictures, TradeArrowPicture));
        },
        [pictures](platform::di::Container& c) {
            return std::make_shared<UICardDiscardsPopupMediator>(
                MediatorContext::From(c), c.Resolve<IGameController>(), c.Resolve<IGameMetaDataService>(),
                c.Resolve<IClientGameService>(), c.Resolve<platform::async::Scheduler>(), pictures);
        });
    registry.Register<IUITradingMediator, IUITradingView, UITradingMediator>(
        [&animations, pictures] {
            // The three pictures are matched by position: arrow, table slot, bank glyph. A change
            // of order here has to go with one in the type that BuildTemplate takes.
            return UITradingView::BuildTemplate(animations, {PictureOf(pictures, TradeArrowPicture),
                                                             PictureOf(pictures, TableSlotPicture),
                                                             PictureOf(pictures, BankGlyphPicture)});
        },
        [pictures](platform::di::Container& c) {
            return std::make_shared<UITradingMediator>(
                MediatorContext::From(c), c.Resolve<IGameController>(), c.Resolve<IGameMetaDataService>(),
                c.Resolve<IClientGameService>(), c.Resolve<platform::async::Scheduler>(), pictures);
        });
    registry.Register<IUICulturePopupMediator, IUICulturePopupView, UICulturePopupMediator>(
        [&animations, pictures] {
            CulturePictures look;
            // The bound equals the number of entries in TrackGlyphPictures, and t is the track's
            // index in both arrays: t = 1 puts culture_commerce.svg into trackGlyphs[1]. A bound
            // above the table's length would read past its end.
            for (int t = 0; t < 3; ++t) {
                look.trackGlyphs[t] = PictureOf(pictures, TrackGlyphPictures[t]);
            }
            look.tradeGlyph = PictureOf(pictures, TradeArrowPicture);
            look.bankGlyph = PictureOf(pictures, BankGlyphPicture);
            // Before a :: the language looks up only namespaces, types and templates, so
            // pictures::DefaultAvatarIcon is found in the namespace although the captured picture
            // source has the same name.
            look.defaultAvatar = PictureOf(pictures, pictures::DefaultAvatarIcon);
            return UICulturePopupView::BuildTemplate(animations, look);
        },
        [pictures](platform::di::Container& c) {
            return std::make_shared<UICulturePopupMediator>(
                MediatorContext::From(c),
                UICulturePopupMediator::Services{
                    c.Resolve<IClientGameService>(), c.Resolve<IGameMetaDataService>(), c.Resolve<IGameController>(),
                    c.Resolve<BrimholtGameplay::ITradingLogic>(), c.Resolve<platform::async::Scheduler>(), pictures});
        });
    registry.Register<IUIMilitaryPopupMediator, IUIMilitaryPopupView, UIMilitaryPopupMediator>(
        [&animations, pictures] {
            // The trade arrow comes first and the default avatar second; the arguments are told
            // apart by position.
            return UIMilitaryPopupView::BuildTemplate(animations, PictureOf(pictures, TradeArrowPicture),
                                                      PictureOf(pictures, pictures::DefaultAvatarIcon));
        },
        [](platform::di::Container& c) {
            // This mediator takes no picture source, so its function captures nothing; the popup's
            // two pictures go in through the template above.
            return std::make_shared<UIMilitaryPopupMediator>(
                MediatorContext::From(c), c.Resolve<IClientGameService>(), c.Resolve<IGameMetaDataService>(),
                c.Resolve<IGameController>(), c.Resolve<BrimholtGameplay::ITradingLogic>());
        });
    registry.Register<IUIProductionChartMediator, IUIProductionChartView, UIProductionChartMediator>(
        [&animations] { return UIProductionChartView::BuildTemplate(animations); },
        [pictures](platform::di::Container& c) {
            return std::make_shared<UIProductionChartMediator>(MediatorContext::From(c),
                                                               c.Resolve<IGameMetaDataService>(), pictures);
        });
    registry.Register<IUIMetropolisBuildPopupMediator, IUIMetropolisBuildPopupView, UIMetropolisBuildPopupMediator>(
        [&animations, pictures] {
            return UIMetropolisBuildPopupView::BuildTemplate(animations, PictureOf(pictures, MetropolisGlyphPicture));
        },
        [](platform::di::Container& c) {
            std::shared_ptr<camera::IGameplayFocusController> camera;
            // The camera controller is optional here. Resolve is called only when a binding
            // exists; otherwise the pointer stays null and the mediator is made with that null, so
            // code using it has to allow for having no camera.
            if (c.HasBinding<camera::IGameplayFocusController>()) {
                camera = c.Resolve<camera::IGameplayFocusController>();
            }
            return std::make_shared<UIMetropolisBuildPopupMediator>(MediatorContext::From(c), std::move(camera));
        });
    registry.Receive<session::AutoTradeDataCmd>(
        [](const session::AutoTradeDataCmd& command, platform::di::Container& c) {
            // The view service is looked up when the command arrives, not at registration. The
            // command's missing resources and options become the data the popup is opened with, in
            // that order.
            c.Resolve<app::views::IViewService>()->ShowView<IUIAutoTradePopupMediator>(
                {}, AutoTradePossibilities{command.MissingResources, command.Options});
        });
}

} // namespace gui
