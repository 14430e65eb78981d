#pragma once
// What the culture popup shows of one refresh: the upgrade prediction of each track, the players' levels with
// their chip models, and the metropolises with their holders.
#include <memory>
#include <stdexcept>
#include <vector>

#include "contract/enums/brimholt_culture_type.hpp"
#include "engine/core/models/models.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"

namespace gui {

inline constexpr contract::BrimholtCultureType CultureTracks[] = {contract::BrimholtCultureType::Science,
                                                                  contract::BrimholtCultureType::Commerce,
                                                                  contract::BrimholtCultureType::Politics};

// The index 0-2 of a track; std::out_of_range naming "type" for any other value.
inline int TrackIndex(contract::BrimholtCultureType type)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index > 2) {
        throw std::out_of_range("type");
    }
    return index;
}

struct UICultureUpgradePredictionModel
{
    explicit UICultureUpgradePredictionModel(contract::BrimholtCultureType type) : CultureType(type) {}

    const contract::BrimholtCultureType CultureType;
    bool CanUpgrade = false;
    bool CanTrade = false; // no upgrade now, but an automatic trade could bring the commodity
    bool IsMaximumLevel = false;
    std::int32_t UpgradeResourcesAmount = 0;
    std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> RequiredResources;
};

// A player's chip model with the three levels as they were when it was made.
struct UICulturePlayerAvatarModel
{
    std::shared_ptr<UIGamePlayerAvatarModel> Chip;
    std::int32_t ScienceLevel = 0;
    std::int32_t CommerceLevel = 0;
    std::int32_t PoliticsLevel = 0;

    contract::Guid PlayerId() const { return Chip->PlayerId(); }
    std::int32_t GetCultureLevel(contract::BrimholtCultureType type) const
    {
        const std::int32_t levels[] = {ScienceLevel, CommerceLevel, PoliticsLevel};
        return levels[TrackIndex(type)];
    }
};

struct UICultureMetropolisModel
{
    contract::BrimholtCultureType CultureType{};
    std::int32_t CultureLevel = 0; // the holder's level on the track
    contract::Guid PlayerId;
    platform::ui::SpriteId Sprite = platform::ui::NoSprite; // the metropolis in the holder's colour
    std::shared_ptr<const UIGamePlayerAvatarModel> PlayerModel;
};

} // namespace gui
