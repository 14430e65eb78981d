// The computer player's planned steps and its candidate sequences. A sequence travels inside the bot's
// delay triggers and shrinks from the front as its steps are played.
#pragma once

#include "engine/core/models/contract_types.hpp"
#include "engine/core/models/coordinates/node_coordinate_model.hpp"
#include "engine/core/models/coordinates/road_coordinate_model.hpp"
#include "engine/core/models/resources/resource_types.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace BrimholtGameplay {

enum class Bot1ActionType : std::int32_t {
    Building = 0,
    Culture = 1,
    DevCard = 2,
    DiscardDevCard = 3,
    Military = 4,
    Raid = 5,
    Road = 6,
    ResourceCheck = 7,
    Trade = 8,
};
BH_ENUM_NAMES(Bot1ActionType, Building, Culture, DevCard, DiscardDevCard, Military, Raid, Road, ResourceCheck, Trade)

class IBot1Action
{
  public:
    virtual ~IBot1Action() = default;
    virtual Bot1ActionType ActionType() const = 0;
    std::int32_t PointsWon = 0;

  protected:
    IBot1Action() = default;
    IBot1Action(const IBot1Action&) = default;
    IBot1Action& operator=(const IBot1Action&) = default;
};

struct Bot1BuildAction final : IBot1Action
{
    Bot1ActionType ActionType() const override { return Bot1ActionType::Building; }
    std::shared_ptr<Models::Coordinates::NodeCoordinateModel> Position;
    BuildingType BuildType = BuildingType::Village;
    bool Free = false;
};

struct Bot1CultureAction final : IBot1Action
{
    Bot1ActionType ActionType() const override { return Bot1ActionType::Culture; }
    BrimholtCultureType CultureType{};
};

struct Bot1MilitaryAction final : IBot1Action
{
    Bot1ActionType ActionType() const override { return Bot1ActionType::Military; }
};

struct Bot1RaidAction final : IBot1Action
{
    Bot1ActionType ActionType() const override { return Bot1ActionType::Raid; }
    Guid HexId{};
};

struct Bot1RoadAction final : IBot1Action
{
    Bot1ActionType ActionType() const override { return Bot1ActionType::Road; }
    std::shared_ptr<Models::Coordinates::RoadCoordinateModel> Position;
    bool IsFree = false;
    double ImportanceFactor = 0.0;
};

struct Bot1TradeAction final : IBot1Action
{
    Bot1ActionType ActionType() const override { return Bot1ActionType::Trade; }
    std::vector<Models::Resources::ResourceWithAmountModel> NeededResources;
};

using Bot1ActionPtr = std::shared_ptr<IBot1Action>;
using Bot1ActionList = std::vector<Bot1ActionPtr>;

// One candidate sequence. An adviser that finds nothing answers a sequence without a list.
struct Bot1OrderedActions
{
    std::optional<Bot1ActionList> Actions;

    bool IsEmpty() const noexcept { return !Actions || Actions->empty(); }
    std::int32_t GetPointsWon() const noexcept
    {
        std::int32_t sum = 0;
        if (Actions) {
            for (const auto& action : *Actions) {
                sum += action->PointsWon;
            }
        }
        return sum;
    }

    static Bot1OrderedActions Of(Bot1ActionList actions) { return Bot1OrderedActions{std::move(actions)}; }
};

// What the bot aims at this pass. A building aim is told apart by its class, as the planners test it.
struct Bot1ActionPriority
{
    explicit Bot1ActionPriority(Bot1ActionType actionType) : type(actionType) {}
    virtual ~Bot1ActionPriority() = default;
    Bot1ActionType type;

  protected:
    Bot1ActionPriority(const Bot1ActionPriority&) = default;
    Bot1ActionPriority& operator=(const Bot1ActionPriority&) = default;
};

struct BuildingActionPriority final : Bot1ActionPriority
{
    explicit BuildingActionPriority(BuildingType buildingSubType)
        : Bot1ActionPriority(Bot1ActionType::Building), subType(buildingSubType)
    {
    }
    // The building type aimed at: a village or a city.
    BuildingType subType;
};

} // namespace BrimholtGameplay
