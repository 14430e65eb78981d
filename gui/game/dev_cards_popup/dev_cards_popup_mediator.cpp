/*
 * Turns my cached hand into the models the popup's view shows, and a tap on play into a call to
 * the card service. The view reports a card's id, which is looked up again in the hand as it is at
 * that moment.
 */
#include "gui/game/dev_cards_popup/dev_cards_popup_mediator.hpp"

#include <algorithm>

#include "gui/framework/widgets/ui_trading_resource_model.hpp"

namespace gui {

void FillDevCardModels(const BrimholtGameplay::Models::GamePlayerModel& player,
                       const session::IGameMetaDataService& meta, const PictureSource& pictures,
                       std::vector<UIDevCardsModel>& models)
{
    // Entries left from an earlier showing keep their old values through the resize, so every
    // field is written again below.
    models.resize(player.DevCards.size());
    for (std::size_t i = 0; i < player.DevCards.size(); ++i) {
        const auto& card = player.DevCards[i];
        auto& model = models[i];
        model.Model = card;
        model.Icon = model.Cover = platform::ui::NoSprite;
        model.LocalizationName.clear();
        model.LocalizationDescription.clear();
        // Without a configuration the card still takes its place in the row, with no pictures and
        // empty text keys.
        if (const auto* config = meta.GetDevCardByGuid(card.ConfigId)) {
            model.Icon = PictureOf(pictures, config->UICardSprite);
            model.Cover = PictureOf(pictures, meta.GetUICultureModelByType(config->CultureType).DevCardCoverBigSprite);
            model.LocalizationName = config->LocalizationId;
            model.LocalizationDescription = config->DescriptionLocalizationId;
        }
    }
}

void UIDevCardsPopupMediator::Setup(const Payload& /*payload*/)
{
    const auto me = game_->MyPlayer();
    if (me) {
        FillDevCardModels(*me, *meta_, pictures_, models_);
    } else {
        // The list is a member and may still hold an earlier hand.
        models_.clear();
    }
    View()->Setup(models_);
}

void UIDevCardsPopupMediator::OnActivationCompleted()
{
    // Play is heard from the end of the activation until the deactivation starts.
    use_ = View()->UseDevCard().Subscribe([this](const contract::Guid& id) { OnUseDevCard(id); });
    UIFullScreenPopupMediator::OnActivationCompleted();
}

void UIDevCardsPopupMediator::OnDeactivationStarted()
{
    use_ = {};
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIDevCardsPopupMediator::OnUseDevCard(const contract::Guid& cardId)
{
    const auto me = game_->MyPlayer();
    if (!me) {
        return;
    }
    const auto card = std::find_if(me->DevCards.begin(), me->DevCards.end(),
                                   [&cardId](const auto& held) { return held.Id == cardId; });
    if (card == me->DevCards.end()) {
        return;
    }
    // The callback runs later, when the cached hand may have changed, so it owns a copy of the
    // card and a share of the service and uses neither the iterator nor this mediator.
    Context().viewManager->HideView<IUIDevCardsPopupMediator>(
        [devCards = devCards_, picked = *card] { devCards->UseDevCard(picked); }, false);
}

} // namespace gui
