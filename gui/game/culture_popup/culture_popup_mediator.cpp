/*
 * Fills the culture popup from the client game cache and turns its taps into controller calls. A
 * prediction per track, worked out in SetupCulture, is handed to the view and also kept in
 * upgradeModels_, where the tap handlers look up whether an upgrade or a trade is open. Tap
 * subscriptions last from the end of activation to the start of deactivation. Resource updates
 * refresh the tracks at once, while culture and metropolis commands wait a frame first.
 */
#include "gui/game/culture_popup/culture_popup_mediator.hpp"

#include <algorithm>

#include "gui/framework/widgets/ui_trading_resource_model.hpp"
#include "gui/keys/trading_popup_key.hpp"

namespace gui {

using contract::BrimholtCultureType;
namespace M = BrimholtGameplay::Models;

// The culture type of a prediction is set here and not again, so this order has to agree with
// TrackIndex, through which the predictions are looked up.
UICulturePopupMediator::UICulturePopupMediator(MediatorContext context, Services services)
    : UIFullScreenPopupMediator(std::move(context)),
      services_(std::move(services)), upgradeModels_{UICultureUpgradePredictionModel(BrimholtCultureType::Science),
                                                     UICultureUpgradePredictionModel(BrimholtCultureType::Commerce),
                                                     UICultureUpgradePredictionModel(BrimholtCultureType::Politics)}
{
}

void UICulturePopupMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    const auto& culture = services_.meta->CultureConfig();
    std::array<platform::ui::SpriteId, 3> icons{};
    for (int t = 0; t < 3; ++t) {
        const auto* commodity = services_.meta->GetResourceByGuid(culture.GetUpgradeResource(CultureTracks[t]));
        icons[t] =
            commodity != nullptr ? PictureOf(services_.pictures, commodity->UIIconSprite) : platform::ui::NoSprite;
    }
    View()->SetCommodityIcons(icons);
}

void UICulturePopupMediator::Setup(const Payload& /*payload*/)
{
    SetupPlayerLevels();
    Focused();
}

void UICulturePopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    // Emptied first, so that a repeated activation cannot leave two subscriptions and send one
    // tap's upgrade twice.
    handlers_.Clear();
    handlers_.Add(View()->Upgrade().Subscribe([this](BrimholtCultureType type) { OnUpgrade(type); }));
    handlers_.Add(View()->Trade().Subscribe([this](BrimholtCultureType type) { OnTrade(type); }));
}

void UICulturePopupMediator::OnDeactivationStarted()
{
    // Dropped before the base class starts hiding, so a tap during the closing no longer reaches
    // the controller.
    handlers_.Clear();
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UICulturePopupMediator::OnDeactivationCompleted()
{
    View()->ReleasePlayers();
    UIFullScreenPopupMediator::OnDeactivationCompleted();
}

// Prefers the avatar data the view manager has cached for the player. Without it the colour comes
// from the meta data, and a colour id that makes the lookup throw gives a white chip rather than a
// popup that fails to open.
std::shared_ptr<UIGamePlayerAvatarModel> UICulturePopupMediator::ChipOf(const session::PlayerPtr& player) const
{
    auto chip = std::make_shared<UIGamePlayerAvatarModel>(player);
    if (const auto cached = Context().viewManager->GetPlayerById(player->PlayerId)) {
        chip->Setup(*cached);
    } else {
        try {
            chip->Color = services_.meta->GetPlayerColorById(player->ColorId);
        } catch (const std::exception&) {
            chip->Color = platform::ui::Color{1, 1, 1, 1};
        }
    }
    return chip;
}

// A missing metropolis building or a colour without a style gives NoSprite. Exceptions other than
// std::invalid_argument still reach the caller.
platform::ui::SpriteId UICulturePopupMediator::MetropolisPicture(const contract::Guid& colorId) const
{
    try {
        const auto& building = services_.meta->GetBuildingByType(app::config::BuildingType::Metropolis);
        const auto* style = building.GetStyleByColorId(colorId);
        return style != nullptr ? PictureOf(services_.pictures, style->Sprite) : platform::ui::NoSprite;
    } catch (const std::invalid_argument&) {
        return platform::ui::NoSprite;
    }
}

void UICulturePopupMediator::SetupPlayerLevels()
{
    const auto& game = *services_.game;
    const auto me = game.MyPlayer();
    for (const auto& player : game.Players()) {
        if (player == nullptr) {
            continue;
        }
        UICulturePlayerAvatarModel model{ChipOf(player), player->CultureScience, player->CultureCommerce,
                                         player->CulturePolitics};
        // My own model goes to the view twice: once as the current player and once among all the
        // players.
        if (player == me) {
            View()->SetupCurrentPlayerLevel(model);
        }
        View()->SetupPlayerLevels(model);
    }
    std::vector<UICultureMetropolisModel> metropolises;
    for (const auto& [type, metropolis] : game.Metropolises()) {
        const auto holder = game.GetPlayerById(metropolis.PlayerId);
        // A metropolis whose holder is not among the players is left out, as its level and colour
        // are read from the holder.
        if (holder == nullptr) {
            continue;
        }
        UICultureMetropolisModel model;
        model.CultureType = type;
        model.CultureLevel = holder->GetCultureLevel(type);
        model.PlayerId = holder->PlayerId;
        model.Sprite = MetropolisPicture(holder->ColorId);
        metropolises.push_back(model);
    }
    View()->SetupMetropolises(metropolises, me != nullptr ? MetropolisPicture(me->ColorId) : platform::ui::NoSprite);
}

void UICulturePopupMediator::Focused()
{
    if (View() == nullptr) {
        return;
    }
    const auto& culture = services_.meta->CultureConfig();
    SetupCulture(BrimholtCultureType::Science, culture.ScienceUpgradeResource);
    SetupCulture(BrimholtCultureType::Commerce, culture.CommerceUpgradeResource);
    SetupCulture(BrimholtCultureType::Politics, culture.PoliticsUpgradeResource);
}

// Works out one track's price and whether it can be upgraded or traded for, then stores the
// prediction before the view gets it.
void UICulturePopupMediator::SetupCulture(BrimholtCultureType type, const contract::Guid& upgradeResource)
{
    const auto me = services_.game->MyPlayer();
    if (me == nullptr) {
        return;
    }
    const auto& game = *services_.game;
    const std::int32_t level = me->GetCultureLevel(type);
    std::int32_t owned = 0;
    for (const auto& entry : me->Resources) {
        // A commodity without an entry in my resources leaves the amount at 0.
        owned = entry.ResourceId == upgradeResource ? entry.Amount : owned;
    }
    std::int32_t price = level + 1;
    if (const auto crane = std::dynamic_pointer_cast<M::DevCardModifierCrane>(
            me->GetDevCardModifier(contract::DevCardActionType::Crane))) {
        price -= crane->CostReduction;
    }
    // The next level's number is its price, less the Crane's reduction: from level 2 with a
    // reduction of 1 it is 3 - 1 = 2. The floor keeps a reduction larger than the price from
    // asking for a negative amount.
    price = std::max(price, 0);
    const bool permitted = game.CanUpgradeCulture(type, 1);
    ResourceAmounts required{{upgradeResource, price}};
    bool trade = false;
    // A trade is offered only when the commodity falls short. With enough in hand, the upgrade is
    // refused for another reason, which a trade would not cure.
    if (!permitted && owned < price) {
        const bool hasCity = game.HasCity();
        bool building = hasCity || game.HasMetropolis();
        if (level + 1 >= session::IGameMetaDataService::FirstMetropolisCultureLevel) {
            const auto metropolis = game.GetMetropolisByCultureType(type);
            const auto holder = metropolis ? game.GetPlayerById(metropolis->PlayerId) : nullptr;
            const bool keeps =
                holder != nullptr && (holder->PlayerId == me->PlayerId || holder->GetCultureLevel(type) >= level + 1);
            building = keeps || hasCity;
        }
        trade = building && services_.trading->IsAutoTradePossible(*me, required);
    }
    auto& model = upgradeModels_[TrackIndex(type)];
    model.CanUpgrade = permitted;
    model.CanTrade = trade;
    // Moved from only after the trade check above has read it.
    model.RequiredResources = std::move(required);
    model.IsMaximumLevel = level >= session::IGameMetaDataService::MaxCultureLevel;
    model.UpgradeResourcesAmount = price;
    View()->SetupUpgrade(model, [this](const ResourceAmounts& resources) { OpenAutoTrade(resources); });
}

void UICulturePopupMediator::OpenAutoTrade(const ResourceAmounts& requiredResources)
{
    services_.controller->GetAutoTradeData(requiredResources);
}

void UICulturePopupMediator::OnUpgrade(BrimholtCultureType type)
{
    // Relies on the prediction of the last refresh, not on a new query to the game.
    if (!upgradeModels_[TrackIndex(type)].CanUpgrade) {
        return;
    }
    if (Context().audio) {
        Context().audio->PlaySound("sfx_culture_upgrade_commerce");
    }
    services_.controller->UpgradeCulture(type);
}

void UICulturePopupMediator::OnTrade(BrimholtCultureType type)
{
    const auto& model = upgradeModels_[TrackIndex(type)];
    if (!model.CanUpgrade && model.CanTrade) {
        Context().viewManager->ShowView<IUITradingMediator>();
    }
}

void UICulturePopupMediator::OnCommandReceived(const session::PlayerResourcesUpdateUICmd& command)
{
    if (command.PlayerId == services_.game->MyPlayerId()) {
        Focused();
    }
}

void UICulturePopupMediator::OnCommandReceived(const session::PlayerCultureUpdatedCmd& command)
{
    if (command.PlayerId == services_.game->MyPlayerId()) {
        services_.scheduler->Start(NextFrame(true));
    }
}

void UICulturePopupMediator::OnCommandReceived(const session::MetropolisAddedCmd&)
{
    services_.scheduler->Start(NextFrame(false));
}

// Each command starts its own routine, so two in one frame lead to two refreshes.
platform::async::Routine UICulturePopupMediator::NextFrame(bool playerLevels)
{
    co_await services_.scheduler->NextFrame();
    // A popup closed meanwhile has returned its chips: it is filled again at its next showing.
    if (!IsShown()) {
        co_return;
    }
    if (playerLevels) {
        SetupPlayerLevels();
    }
    Focused();
}

} // namespace gui
