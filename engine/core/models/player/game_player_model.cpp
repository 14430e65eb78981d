/*
 * Changes and queries one player's hand, cards, pieces and state flags. Hand changes go through
 * GetResource, which appends a missing entry at 0, so even removing a resource the player did not
 * have leaves an entry behind. Pieces are shared objects found by id, and the methods here touch
 * the player's lists alone; keeping the record's lists of the same pieces in step is up to the
 * caller. Searches are linear and take the first match.
 */
#include "engine/core/models/player/game_player_model.hpp"

#include <algorithm>
#include <stdexcept>

namespace BrimholtGameplay::Models {

namespace {

// Hands have no bound; wrap like the 32-bit arithmetic of the record instead of overflowing.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) noexcept
{
    // Unsigned addition is defined on overflow where signed addition is not: 2147483647 + 1 gives
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// With ids A, B, C in the list, giving a new B leaves A, C, B. Neither the piece nor a list
// element may be null, because ids are read without a check.
template <class Piece> void ReplaceOrAppend(std::vector<std::shared_ptr<Piece>>& pieces, std::shared_ptr<Piece> piece)
{
    const Guid id = piece->Id;
    auto it = std::find_if(pieces.begin(), pieces.end(), [&](const auto& p) { return p->Id == id; });
    if (it != pieces.end()) {
        pieces.erase(it);
    }
    pieces.push_back(std::move(piece));
}

// An unknown id changes nothing. Erasing drops only this list's share of the piece, which lives on
// while another holder keeps it.
template <class Piece> void RemoveFirstById(std::vector<std::shared_ptr<Piece>>& pieces, const Guid& id)
{
    auto it = std::find_if(pieces.begin(), pieces.end(), [&](const auto& p) { return p->Id == id; });
    if (it != pieces.end()) {
        pieces.erase(it);
    }
}

std::int32_t Bits(GamePlayerState state) noexcept
{
    return static_cast<std::int32_t>(state);
}

} // namespace

Resources::ResourceWithAmountModel& GamePlayerModel::GetResource(const Guid& resourceId)
{
    for (auto& entry : Resources) {
        if (entry.ResourceId == resourceId) {
            return entry;
        }
    }
    return Resources.emplace_back(Resources::ResourceWithAmountModel{resourceId, 0});
}

void GamePlayerModel::SetupResources(std::span<const Resources::ResourceWithAmountModel> resources)
{
    // The argument may view this very hand.
    std::vector<Resources::ResourceWithAmountModel> incoming(resources.begin(), resources.end());
    Resources.clear();
    // Adding into the emptied hand merges repeated ids: two entries of one resource with 1 and 2
    // become a single entry of 3.
    AddResources(incoming);
}

void GamePlayerModel::AddResources(std::span<const Resources::ResourceWithAmountModel> resources)
{
    // Copied first because GetResource may append and reallocate the hand, which would leave a
    // span over that hand dangling in mid-loop.
    std::vector<Resources::ResourceWithAmountModel> incoming(resources.begin(), resources.end());
    for (const auto& element : incoming) {
        auto& entry = GetResource(element.ResourceId);
        entry.Amount = WrapAdd(entry.Amount, element.Amount);
    }
}

void GamePlayerModel::SetupResource(const Resources::ResourceWithAmountModel& resource)
{
    // Read before GetResource, which may reallocate the hand that the argument itself lives in.
    const auto amount = resource.Amount;
    GetResource(resource.ResourceId).Amount = amount;
}

void GamePlayerModel::AddResource(const Guid& resourceId, std::int32_t count)
{
    auto& entry = GetResource(resourceId);
    entry.Amount = WrapAdd(entry.Amount, count);
}

void GamePlayerModel::RemoveResource(const Guid& resourceId, std::int32_t count)
{
    auto& entry = GetResource(resourceId);
    // Widened to 64 bits so the subtraction cannot overflow. Holding 3 and removing 5 gives -2,
    // stored as 0. A negative count raises the amount, capped at INT32_MAX where AddResource would
    // wrap.
    const std::int64_t left = static_cast<std::int64_t>(entry.Amount) - count;
    entry.Amount = left < 0 ? 0 : static_cast<std::int32_t>(std::min<std::int64_t>(left, INT32_MAX));
}

bool GamePlayerModel::HasPortForResource(const Guid& resourceId) const noexcept
{
    return std::any_of(Ports.begin(), Ports.end(), [&](const PortModel& p) { return p.ResourceId == resourceId; });
}

bool GamePlayerModel::HasMerchantForResource(const Guid& resourceId) const noexcept
{
    if (Merchant && Merchant->ResourceId == resourceId) {
        return true;
    }
    return std::any_of(DevCardModifiers.begin(), DevCardModifiers.end(), [&](const auto& modifier) {
        // The cast gives null for other kinds of modifier and for an empty pointer, so neither
        // needs a test of its own.
        const auto* fleet = dynamic_cast<const DevCards::DevCardModifierMerchantFleet*>(modifier.get());
        return fleet != nullptr && fleet->ResourceId == resourceId;
    });
}

// The result points into the DevCards vector, so adding or removing a card may invalidate it.
DevCards::DevCardModel* GamePlayerModel::GetDevCardById(const Guid& cardId) noexcept
{
    for (auto& card : DevCards) {
        if (card.Id == cardId) {
            return &card;
        }
    }
    return nullptr;
}

std::optional<DevCards::DevCardModel> GamePlayerModel::RemoveDevCard(const Guid& cardId)
{
    auto it = std::find_if(DevCards.begin(), DevCards.end(), [&](const auto& c) { return c.Id == cardId; });
    if (it == DevCards.end()) {
        return std::nullopt;
    }
    // Taken out before the erase, which destroys the element or overwrites it with its successor.
    DevCards::DevCardModel card = *it;
    DevCards.erase(it);
    return card;
}

void GamePlayerModel::AddBuilding(std::shared_ptr<Building::BuildingModel> building)
{
    ReplaceOrAppend(Buildings, std::move(building));
}

void GamePlayerModel::AddRoad(std::shared_ptr<Building::RoadModel> road)
{
    ReplaceOrAppend(Roads, std::move(road));
}

void GamePlayerModel::AddBridge(std::shared_ptr<Building::RoadModel> bridge)
{
    ReplaceOrAppend(Bridges, std::move(bridge));
}

void GamePlayerModel::RemoveBuildingById(const Guid& pieceId)
{
    RemoveFirstById(Buildings, pieceId);
}
void GamePlayerModel::RemoveRoadById(const Guid& pieceId)
{
    RemoveFirstById(Roads, pieceId);
}
void GamePlayerModel::RemoveBridgeById(const Guid& pieceId)
{
    RemoveFirstById(Bridges, pieceId);
}

std::shared_ptr<Building::BuildingModel> GamePlayerModel::GetBuildingById(const Guid& pieceId) const
{
    for (const auto& building : Buildings) {
        if (building->Id == pieceId) {
            return building;
        }
    }
    return nullptr;
}

std::shared_ptr<Building::BuildingModel>
GamePlayerModel::GetBuildingByCoordinate(const std::shared_ptr<Coordinates::NodeCoordinateModel>& corner) const
{
    for (const auto& building : Buildings) {
        const auto& own = building->NodeCoordinate;
        // Identity is tried first, so a null argument matches a building that has no corner.
        // Equals is called on the building's corner because the match asks for its pairs to be in
        // the argument, not the reverse.
        if (own == corner || (own && corner && own->Equals(corner.get()))) {
            return building;
        }
    }
    return nullptr;
}

std::int32_t GamePlayerModel::GetCultureLevel(BrimholtCultureType type) const
{
    switch (type) {
    case BrimholtCultureType::Science:
        return CultureScience;
    case BrimholtCultureType::Commerce:
        return CultureCommerce;
    case BrimholtCultureType::Politics:
        return CulturePolitics;
    }
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type')");
}

const PlayerGameItemModel* GamePlayerModel::GetItemByType(BrimholtGameplay::ItemType type) const noexcept
{
    for (const auto& item : Items) {
        if (item.ItemType == type) {
            return &item;
        }
    }
    return nullptr;
}

std::shared_ptr<DevCards::DevCardModifier> GamePlayerModel::GetDevCardModifier(DevCardActionType type) const
{
    for (const auto& modifier : DevCardModifiers) {
        if (modifier && modifier->Type() == type) {
            return modifier;
        }
    }
    return nullptr;
}

bool GamePlayerModel::HasState(GamePlayerState state) const noexcept
{
    // Every bit asked for must be set: a state of 5 tested for 6 leaves 4, which is not 6, so the
    // answer is false. Asking for 0 is always true.
    return (Bits(PlayerState) & Bits(state)) == Bits(state);
}

void GamePlayerModel::AddState(GamePlayerState state) noexcept
{
    PlayerState = static_cast<GamePlayerState>(Bits(PlayerState) | Bits(state));
}

void GamePlayerModel::RemoveState(GamePlayerState state) noexcept
{
    // Clears just the given bits: removing 2 from 6 leaves 4, and removing a bit that is not set
    // changes nothing.
    PlayerState = static_cast<GamePlayerState>(Bits(PlayerState) & ~Bits(state));
}

} // namespace BrimholtGameplay::Models
