#pragma once
// The trade cards that the trading popup and the card pickers show, and the card catalogue a popup builds once from
// the trading layout asset: the receive and give lines and the four special cards of the trading popup.
#include <vector>

#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/ui_card_view_model.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

struct UITradingResourceModel : UICardModel
{
    platform::ui::SpriteId HolderCardSprite = platform::ui::NoSprite; // the hint a table slot shows for the card
    bool IsReceive = false;
    bool IsCommodity = false;
    bool IsSpecial = false; // port, merchant, bank or the development-card placeholder
    bool IsDevCard = false; // a development card of the hand, or the placeholder
};

struct UITradingModel
{
    std::vector<UITradingResourceModel> ReceiveFirstLineResources;
    std::vector<UITradingResourceModel> ReceiveSecondLineResources;
    std::vector<UITradingResourceModel> GiveFirstLineResources;
    std::vector<UITradingResourceModel> GiveSecondLineResources;
    UITradingResourceModel Port;
    UITradingResourceModel Merchant;
    UITradingResourceModel Bank;
    UITradingResourceModel DevCard;

    // One card per id of the layout list, in order, with the resource's pictures; an id the configuration lacks
    // gets no card.
    static void FillModel(std::vector<UITradingResourceModel>& line, const std::vector<contract::Guid>& ids,
                          bool isReceive, const session::IGameMetaDataService& meta, const PictureSource& pictures);
    // The give lines, as every popup that shows a hand builds them.
    static UITradingModel GiveLines(const session::IGameMetaDataService& meta, const PictureSource& pictures);
};

// The sprite of an address, NoSprite without a picture source or address.
platform::ui::SpriteId PictureOf(const PictureSource& pictures, const std::string& address);

} // namespace gui
