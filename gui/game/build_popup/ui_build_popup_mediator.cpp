/*
 * Works out which building types my player can pay for, or could pay for after a trade, and passes
 * that to the build popup's view. Setup builds the display models from the metadata, and Focused
 * compares their costs with the player's resources; Focused runs again after every command that
 * may have changed them. A selected type is turned into a request for its free places, and the
 * commands that carry an empty list of places make the view say that the type is not available.
 * The subscription to the selection lasts from the completed activation to the start of the
 * deactivation.
 */
#include "gui/game/build_popup/ui_build_popup_mediator.hpp"

#include "app/commands/game_commands.hpp"

namespace gui::build_popup {

// The map is keyed by building type, so if the metadata holds two buildings of one type, the later
// one replaces the earlier.
void UIBuildPopupMediator::MakeBuildModel()
{
    // Made anew for every game: my colour, and with it the pictures, may differ from the last one.
    buildModel_ = {};
    const session::PlayerPtr me = services_.game->MyPlayer();
    // Without a player the default id is used; if it matches no style, the model simply keeps its
    // default sprite.
    const contract::Guid colorId = me != nullptr ? me->ColorId : contract::Guid{};
    for (const auto& building : services_.metaData->Buildings()) {
        session::UIBuildingModel model;
        model.ConfigId = building.Id;
        model.BuildingType = building.BuildingType;
        for (const auto& cost : building.Resources) {
            session::UICardModelWithAmount card;
            card.Id = cost.ResourceId;
            card.Amount = cost.Amount;
            // A resource the metadata does not know still counts towards the cost with its id and
            // amount; only its card pictures are missing.
            if (const auto* resource = services_.metaData->GetResourceByGuid(cost.ResourceId)) {
                card.CardSprite = resource->UICardSprite;
                card.CoverSprite = resource->UICardCoverSprite;
            }
            model.Resources.push_back(std::move(card));
        }
        if (const auto* style = building.GetStyleByColorId(colorId)) {
            model.Sprite = style->Sprite;
        }
        buildModel_.Buildings[building.BuildingType] = std::move(model);
    }
}

// The order matters: the view is initialized from the model, and Focused iterates over the same
// model, so it is made first. The type is optional; without one nothing is preselected.
void UIBuildPopupMediator::Setup(const Payload& type)
{
    MakeBuildModel();
    IUIBuildPopupView& view = *View();
    view.Initialize(buildModel_);
    view.SetMyPlayer(services_.game->MyPlayer());
    if (type) {
        view.SetupInitialBuilding(*type);
    }
    // Drawn for the show transition; the choice reaches the mediator once the popup is shown.
    Focused();
}

void UIBuildPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    // Keeping the subscription in selected_ ties it to the popup's active time;
    // OnDeactivationStarted ends it by assigning an empty one.
    selected_ = View()->BuildingSelected().Subscribe(
        [this](const contract::Guid& configId, bool canBuild) { OnBuildingSelected(configId, canBuild); });
    Context().commands->PublishCommand(app::GameHudBlockedUICmd{});
    Focused();
}

// Undoes the activation before the base class continues: the HUD blocked in OnActivationCompleted
// is released again, and no selection is handled while the popup hides.
void UIBuildPopupMediator::OnDeactivationStarted()
{
    Context().commands->PublishCommand(app::UnavailableBuildingsCmd{});
    Context().commands->PublishCommand(app::GameHudUnblockedUICmd{});
    selected_ = {};
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIBuildPopupMediator::Focused()
{
    IUIBuildPopupView* view = View();
    // A refresh can be triggered by a command while there is no view, and then has nothing to
    // update.
    if (view == nullptr) {
        return;
    }
    buildPlacingPrediction_.clear();
    const session::PlayerPtr me = services_.game->MyPlayer();
    for (const auto& [type, model] : buildModel_.Buildings) {
        // Starts false without a player, so nothing is buildable then. With a player, a type
        // without any cost is buildable at once.
        bool canBuild = me != nullptr;
        for (const auto& card : model.Resources) {
            // Stays 0 when the player has no entry for this resource, which then counts as not
            // owned.
            std::int32_t owned = 0;
            if (me != nullptr) {
                for (const auto& entry : me->Resources) {
                    if (entry.ResourceId == card.Id) {
                        owned = entry.Amount;
                    }
                }
            }
            canBuild = canBuild && owned >= card.Amount;
        }
        UIBuildPlacingPredictionModel prediction;
        prediction.CanBuild = canBuild;
        // The entire cost is listed, not the shortage. For a cost of 2 of one resource and 1 of
        // another, with 2 and 0 owned, canBuild becomes false at the second card and the list
        // holds 2 and 1.
        if (!canBuild) {
            for (const auto& card : model.Resources) {
                prediction.RequiredResources.push_back({card.Id, card.Amount});
            }
            // CanTrade keeps its default of false when there is no player or no trading service to
            // ask.
            if (me != nullptr && services_.trading != nullptr) {
                // The rules may note lookups on the player they are given: they get a copy.
                BrimholtGameplay::Models::GamePlayerModel copy = *me;
                prediction.CanTrade = services_.trading->IsAutoTradePossible(copy, prediction.RequiredResources);
            }
        }
        buildPlacingPrediction_[type] = std::move(prediction);
    }
    // The callback captures this mediator, so the view must not call it once the mediator is gone.
    view->SetBuildingPrediction(buildPlacingPrediction_,
                                [this](const ResourceAmounts& required) { OpenAutoTrade(required); });
}

// The command that withdraws the previous choice goes out first, even when the new type cannot be
// paid. Places are requested only if it can.
void UIBuildPopupMediator::OnBuildingSelected(const contract::Guid& configId, bool canBuild)
{
    PlaySelectSound();
    Context().commands->PublishCommand(app::UnavailableBuildingsCmd{});
    if (canBuild) {
        services_.controller->GetAvailableBuildingPlace(configId);
    }
}

void UIBuildPopupMediator::OpenAutoTrade(const ResourceAmounts& required)
{
    services_.controller->GetAutoTradeData(required);
}

void UIBuildPopupMediator::OnCommandReceived(const session::PlayerResourcesUpdateUICmd& command)
{
    // Updates of other players are ignored, as the prediction depends on my resources alone.
    if (command.PlayerId == services_.game->MyPlayerId()) {
        Focused();
    }
}

// Not filtered by player: Focused reads only my own holdings, so somebody else's building merely
// leads to the same result again.
void UIBuildPopupMediator::OnCommandReceived(const session::BuildingPlacedCmd& /*command*/)
{
    Focused();
}

void UIBuildPopupMediator::OnCommandReceived(const session::RoadPlacedCmd& /*command*/)
{
    Focused();
}

void UIBuildPopupMediator::OnCommandReceived(const session::BridgePlacedCmd& /*command*/)
{
    Focused();
}

// This command can concern several building types, so the type has to be looked up by its config
// id. A list with places needs no message.
void UIBuildPopupMediator::OnCommandReceived(const session::AvailableHousesCmd& command)
{
    if (!command.AvailableHouses.empty()) {
        return;
    }
    try {
        const auto type = services_.metaData->GetBuildingById(command.BuildingConfigId).BuildingType;
        // The popup has no button for a metropolis, so there is nothing to mark as unavailable.
        if (type != contract::BuildingType::Metropolis) {
            View()->BuildingNotAvailable(type);
        }
    } catch (const std::exception& error) {
        // An unknown config id is only logged, so it does not interrupt the handling of commands.
        Log(std::string("AvailableHousesCmd of an unknown building: ") + error.what());
    }
}

// Unlike the houses command, this one stands for a single type, so no lookup is needed; the same
// goes for roads and walls below.
void UIBuildPopupMediator::OnCommandReceived(const session::AvailableBridgesCmd& command)
{
    if (command.AvailableBridges.empty()) {
        View()->BuildingNotAvailable(contract::BuildingType::Bridge);
    }
}

void UIBuildPopupMediator::OnCommandReceived(const session::AvailableRoadsCmd& command)
{
    if (command.AvailableRoads.empty()) {
        View()->BuildingNotAvailable(contract::BuildingType::Road);
    }
}

void UIBuildPopupMediator::OnCommandReceived(const session::AvailableWallsCmd& command)
{
    if (command.Buildings.empty()) {
        View()->BuildingNotAvailable(contract::BuildingType::CityWall);
    }
}

} // namespace gui::build_popup
