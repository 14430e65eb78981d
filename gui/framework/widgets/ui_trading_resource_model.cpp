/*
 * Turns the ids of the trading layout into cards, looking up each resource in the configuration
 * and each picture through the picture source. A missing resource drops the card, while a missing
 * picture leaves it with NoSprite.
 */
#include "gui/framework/widgets/ui_trading_resource_model.hpp"

namespace gui {

platform::ui::SpriteId PictureOf(const PictureSource& pictures, const std::string& address)
{
    return pictures && !address.empty() ? pictures(address) : platform::ui::NoSprite;
}

void UITradingModel::FillModel(std::vector<UITradingResourceModel>& line, const std::vector<contract::Guid>& ids,
                               bool isReceive, const session::IGameMetaDataService& meta, const PictureSource& pictures)
{
    // Cards are appended, so what the line already holds stays in front.
    line.reserve(line.size() + ids.size());
    for (const auto& id : ids) {
        const app::config::ResourceConfig* config = meta.GetResourceByGuid(id);
        if (config == nullptr) {
            // The line can end up shorter than ids: with the second of three unknown, the third
            // id's card lands at index 1, so positions must not be matched.
            continue;
        }
        UITradingResourceModel card;
        card.Id = id;
        card.CardSprite = PictureOf(pictures, config->UICardSprite);
        card.CoverSprite = PictureOf(pictures, config->UICardCoverSprite);
        card.HolderCardSprite = PictureOf(pictures, config->UIHolderCardSprite);
        card.IsReceive = isReceive;
        card.IsCommodity = config->IsCommodity;
        line.push_back(card);
    }
}

UITradingModel UITradingModel::GiveLines(const session::IGameMetaDataService& meta, const PictureSource& pictures)
{
    // The receive lines and the four special cards keep their defaults here.
    UITradingModel model;
    const auto& layout = meta.TradingConfig();
    FillModel(model.GiveFirstLineResources, layout.GiveFirstLineCards, false, meta, pictures);
    FillModel(model.GiveSecondLineResources, layout.GiveSecondLineCards, false, meta, pictures);
    return model;
}

} // namespace gui
