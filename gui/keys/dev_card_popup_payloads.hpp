#pragma once
// What the card service hands the card pickers, the Alchemist and the Inventor popups: what to offer and the
// callbacks that carry the choice back. Either callback may be empty; a popup forgets both once it has called one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contract/value/guid.hpp"
#include "engine/core/models/models.hpp"

namespace session {

// Which numbers the player picker shows beside each player (flags).
enum class UISelectPlayerParams : std::int32_t {
    None = 0,
    VictoryPoints = 2,
    MilitaryPower = 4,
};

// Which rows of cards a resource picker offers (flags); 6 offers resources and commodities together. The third
// flag is read by no picker.
enum class UISelectResourceViewType : std::int32_t {
    None = 0,
    Resource = 2,
    Commodity = 4,
    ResourcetOCommodity = 8,
};

constexpr UISelectPlayerParams operator|(UISelectPlayerParams a, UISelectPlayerParams b)
{
    return static_cast<UISelectPlayerParams>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(UISelectPlayerParams value, UISelectPlayerParams flag)
{
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}
constexpr UISelectResourceViewType operator|(UISelectResourceViewType a, UISelectResourceViewType b)
{
    return static_cast<UISelectResourceViewType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(UISelectResourceViewType value, UISelectResourceViewType flag)
{
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

struct UISelectPlayerModel
{
    std::function<void(const contract::Guid& playerId)> Confirm;
    std::function<void()> Cancel;
    std::vector<BrimholtGameplay::Models::GamePlayerModel> Players;
    std::string InfoText; // already in the player's language
    UISelectPlayerParams Parameters = UISelectPlayerParams::None;
};

struct UISelectDevCardModel
{
    BrimholtGameplay::Models::GamePlayerModel Player; // whose cards are offered
    std::function<void(const contract::Guid& playerId, const contract::Guid& devCardId)> Confirm;
    std::function<void()> Cancel;
    bool CanCanceled = false;
};

struct UISelectResourceModel
{
    UISelectResourceViewType ViewType = UISelectResourceViewType::None;
    std::function<void(const contract::Guid& resourceId)> Confirm;
    std::function<void()> Cancel;
};

struct UISelectResourceAndCommodityModel
{
    std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> Resources; // the hand a resource comes from
    std::function<void(const contract::Guid& resourceId, const contract::Guid& commodityId)> Confirm;
    std::function<void()> Cancel;
};

struct UISelectResourcesModel
{
    // The picker's table has this many slots.
    static constexpr std::int32_t SlotCount = 2;

    std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> Resources;
    // One id per filled slot, in slot order, once RequiredCount slots are filled.
    std::function<void(const std::vector<contract::Guid>& resourceIds)> Confirm;
    std::function<void()> Cancel;
    bool CanCanceled = false;
    UISelectResourceViewType ViewType = UISelectResourceViewType::None;
    // How many of the slots the choice fills, 1 to SlotCount; a hand of one card can give only one.
    std::int32_t RequiredCount = SlotCount;
};

struct UIDevCardAlchemistModel
{
    std::function<void(std::int32_t value1, std::int32_t value2)> Confirm;
};

struct UIDevCardInventorModel
{
    std::function<void(const contract::Guid& hexId1, const contract::Guid& hexId2)> Confirm;
    std::function<void()> Cancel;
};

} // namespace session
