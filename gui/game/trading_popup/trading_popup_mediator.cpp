/*
 * Turns the card configuration and my player's model into the card models the view shows, and
 * carries events both ways between the view and the game. Initialize hands over the catalogue, and
 * Setup then fills the hand. View events are heard from the end of activation to the start of
 * deactivation; a finished trade goes to the controller, and its result comes back as a command.
 */
#include "gui/game/trading_popup/trading_popup_mediator.hpp"

namespace gui {

namespace {

// A development card gets no HolderCardSprite. IsSpecial tells the view that the card does not
// come out of the hand's counts.
UITradingResourceModel Special(const app::config::UiTradingCardConfig& entry, const PictureSource& pictures,
                               bool isDevCard)
{
    UITradingResourceModel card;
    card.Id = entry.Id;
    card.CoverSprite = PictureOf(pictures, entry.UICardSprite);
    if (!isDevCard) {
        card.HolderCardSprite = PictureOf(pictures, entry.UIHolderCardSprite);
    }
    card.IsSpecial = true;
    card.IsDevCard = isDevCard;
    return card;
}

} // namespace

UITradingModel UITradingMediator::BuildCatalogue() const
{
    UITradingModel model = UITradingModel::GiveLines(*meta_, pictures_);
    const auto& layout = meta_->TradingConfig();
    UITradingModel::FillModel(model.ReceiveFirstLineResources, layout.ReceiveFirstLineCards, true, *meta_, pictures_);
    UITradingModel::FillModel(model.ReceiveSecondLineResources, layout.ReceiveSecondLineCards, true, *meta_, pictures_);
    model.Port = Special(layout.PortCard, pictures_, false);
    model.Bank = Special(layout.BankCard, pictures_, false);
    model.Merchant = Special(layout.MerchantCard, pictures_, false);
    model.DevCard = Special(layout.DevCard, pictures_, true);
    return model;
}

// Id is the held card's own id, not its ConfigId, because the view finds a laid card again by that
// Id. A card with no configuration stays in the list without pictures.
std::vector<UITradingResourceModel>
UITradingMediator::DevCardsOf(const BrimholtGameplay::Models::GamePlayerModel& player) const
{
    std::vector<UITradingResourceModel> cards;
    cards.reserve(player.DevCards.size());
    for (const auto& held : player.DevCards) {
        UITradingResourceModel card;
        card.Id = held.Id;
        card.IsDevCard = true;
        if (const auto* config = meta_->GetDevCardByGuid(held.ConfigId)) {
            card.CardSprite = PictureOf(pictures_, config->UICardSprite);
            try {
                // An unknown culture type throws out_of_range; catching it here costs one cover
                // picture instead of the whole row.
                card.CoverSprite =
                    PictureOf(pictures_, meta_->GetUICultureModelByType(config->CultureType).DevCardCoverSprite);
            } catch (const std::out_of_range&) {
                card.CoverSprite = platform::ui::NoSprite;
            }
        }
        cards.push_back(card);
    }
    return cards;
}

void UITradingMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    View()->Initialize(BuildCatalogue());
}

void UITradingMediator::Setup(const Payload& /*payload*/)
{
    // SetClock belongs to the concrete view, not to IUITradingView, hence the cast; another
    // implementation simply gets no clock.
    if (auto* view = dynamic_cast<UITradingView*>(View())) {
        view->SetClock(scheduler_.get());
    }
    const auto me = game_->MyPlayer();
    // This call empties the table and the development card row, so SetDevCards has to come after
    // it. A null player leaves zero counts and no development cards.
    View()->SetGameResources(me);
    if (me != nullptr) {
        View()->SetDevCards(DevCardsOf(*me));
    }
}

void UITradingMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    // Cleared first, so a second activation cannot leave two handlers on one event and send a
    // trade twice.
    handlers_.Clear();
    handlers_.Add(View()->Trade().Subscribe([this](const UITradeModel& trade) { OnTrade(trade); }));
    handlers_.Add(View()->OnCardSelected().Subscribe([this] { PlaySelectSound(); }));
    handlers_.Add(View()->OnCardRemoved().Subscribe([this] { PLayCancelSound(); }));
}

void UITradingMediator::OnDeactivationStarted()
{
    handlers_.Clear();
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UITradingMediator::OnTrade(const UITradeModel& trade)
{
    controller_->ResourceTrade(
        BrimholtGameplay::Models::ResourceTradingModel{trade.ReceiveResource, trade.GiveResources});
}

void UITradingMediator::OnCommandReceived(const session::PlayerResourcesUpdateUICmd& command)
{
    if (command.PlayerId == game_->MyPlayerId()) {
        // The hand is read again from the game, not from the command. This also clears cards lying
        // on the table.
        View()->SetGameResources(game_->MyPlayer());
    }
}

void UITradingMediator::OnCommandReceived(const session::PlayerTradeCmd& command)
{
    if (command.PlayerId != game_->MyPlayerId()) {
        return;
    }
    if (Context().audio) {
        Context().audio->PlaySound("sfx_trade_successful");
    }
    View()->TradeSuccess();
}

} // namespace gui
