// Development cards in a hand and the temporary effects played cards leave on a player.
#pragma once

#include "engine/core/models/contract_types.hpp"
#include "engine/core/models/copy_arena.hpp"

#include <cstdint>
#include <memory>

namespace BrimholtGameplay::Models::DevCards {

struct DevCardModel
{
    Guid Id{};
    Guid ConfigId{};
    std::int32_t QuantityInDeck = 0;
    bool CountTowardsHandSize = false;
    std::int32_t VictoryPoints = 0;
};

// Base of the records in GamePlayerModel::DevCardModifiers. Polymorphic, so a deep copy
// clones each one by its own type.
class DevCardModifier
{
  public:
    virtual ~DevCardModifier() = default;
    virtual DevCardActionType Type() const noexcept = 0;
    // A copy of its own type, made in the arena of the record copy it belongs to.
    virtual std::shared_ptr<DevCardModifier> Clone(CopyArena& arena) const = 0;

  protected:
    DevCardModifier() = default;
    DevCardModifier(const DevCardModifier&) = default;
    DevCardModifier& operator=(const DevCardModifier&) = default;
};

template <class Derived, DevCardActionType Action> class DevCardModifierOf : public DevCardModifier
{
  public:
    static constexpr DevCardActionType ActionType = Action;
    DevCardActionType Type() const noexcept override { return Action; }
    std::shared_ptr<DevCardModifier> Clone(CopyArena& arena) const override
    {
        return MakeInArena<Derived>(arena, static_cast<const Derived&>(*this));
    }
};

class DevCardModifierCrane final : public DevCardModifierOf<DevCardModifierCrane, DevCardActionType::Crane>
{
  public:
    std::int32_t CostReduction = 0;
};

class DevCardModifierDiplomat final : public DevCardModifierOf<DevCardModifierDiplomat, DevCardActionType::Diplomat>
{
};

class DevCardModifierMedicine final : public DevCardModifierOf<DevCardModifierMedicine, DevCardActionType::Medicine>
{
};

class DevCardModifierMerchantFleet final
    : public DevCardModifierOf<DevCardModifierMerchantFleet, DevCardActionType::MerchantFleet>
{
  public:
    // The resource traded at 2:1 while the modifier lasts.
    Guid ResourceId{};
};

class DevCardModifierRaze final : public DevCardModifierOf<DevCardModifierRaze, DevCardActionType::Raze>
{
};

class DevCardModifierRoad final : public DevCardModifierOf<DevCardModifierRoad, DevCardActionType::Road>
{
  public:
    // Roads already placed under the modifier.
    std::int32_t RoadsCount = 0;
};

} // namespace BrimholtGameplay::Models::DevCards
