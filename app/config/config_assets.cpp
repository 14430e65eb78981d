/*
 * Answers configuration lookups by walking the loaded lists, mostly through one helper that is
 * told which field to compare. The pointers and references handed out lead into the asset's own
 * vectors, so they dangle once the asset is destroyed or its list reallocates. The production
 * table works differently: it keeps an ordered list beside an index of positions, and adding an
 * entry updates both.
 */
#include "app/config/config_assets.hpp"

#include <stdexcept>
#include <string>

namespace app::config {

namespace {

// The pick function returns the field to compare with the key. With two equal keys the earlier
// item wins, so list order matters.
template <typename T, typename Key, typename Pick>
const T* FindFirst(const std::vector<T>& list, const Key& key, Pick pick)
{
    for (const auto& item : list) {
        if (pick(item) == key) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace

const BuildingStyleConfig* BuildingConfig::GetStyleByColorId(const Guid& colorId) const
{
    if (const auto* style = FindFirst(Styles, colorId, [](const BuildingStyleConfig& s) { return s.ColorId; })) {
        return style;
    }
    // With styles for red and blue, asking for green yields the red one, the first in the list.
    // Callers still have to handle nullptr for an empty list.
    return Styles.empty() ? nullptr : &Styles.front();
}

const ResourceConfig* ResourceConfigsScriptable::GetConfigById(const Guid& id) const
{
    return FindFirst(Configs, id, [](const ResourceConfig& r) { return r.Id; });
}

const ResourceConfig* ResourceConfigsScriptable::GetConfigByType(ResourceType type) const
{
    return FindFirst(Configs, type, [](const ResourceConfig& r) { return r.ResourceType; });
}

const TileConfig* TileConfigsScriptable::GetConfig(const Guid& id) const
{
    return FindFirst(Tiles, id, [](const TileConfig& t) { return t.Id; });
}

// A repeated tile leaves the first production in place, and the false result is the only sign of
// it.
bool ProductionConfigScriptable::Add(const Guid& tileId, ProductionConfig production)
{
    if (index_.contains(tileId)) {
        return false;
    }
    // The position is taken before the append, so it is the slot the new entry will fill: with two
    // entries present, the third is indexed as 2. Swapping these two lines would shift each index
    // by one.
    index_.emplace(tileId, entries_.size());
    entries_.emplace_back(tileId, std::move(production));
    return true;
}

// Follows the stored position into the list. A later Add may reallocate that list, so the pointer
// should not be held across one.
const ProductionConfig* ProductionConfigScriptable::GetConfig(const Guid& tileId) const
{
    const auto it = index_.find(tileId);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

const DevCardConfig* DevCardConfigsScriptable::GetConfig(const Guid& id) const
{
    return FindFirst(Configs, id, [](const DevCardConfig& c) { return c.Id; });
}

const DevCardConfig* DevCardConfigsScriptable::GetConfigByActionType(contract::DevCardActionType type) const
{
    return FindFirst(Configs, type, [](const DevCardConfig& c) { return c.ActionType; });
}

const BuildingConfig& BuildingConfigsScriptable::GetBuildingById(const Guid& id) const
{
    if (const auto* building = FindFirst(Configs, id, [](const BuildingConfig& b) { return b.Id; })) {
        return *building;
    }
    throw std::invalid_argument("Building config not found with id: " + id.ToString());
}

const BuildingConfig& BuildingConfigsScriptable::GetBuildingByType(BuildingType type) const
{
    if (const auto* building = FindFirst(Configs, type, [](const BuildingConfig& b) { return b.BuildingType; })) {
        return *building;
    }
    // A value without an enumerator name has an empty name here, so the message shows its number
    // instead.
    const auto name = contract::enum_name(type);
    throw std::invalid_argument("Building config not found with type: " +
                                (name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name)));
}

Guid CultureConfigScriptable::GetUpgradeResource(contract::BrimholtCultureType type) const
{
    switch (type) {
    case contract::BrimholtCultureType::Science:
        return ScienceUpgradeResource;
    case contract::BrimholtCultureType::Commerce:
        return CommerceUpgradeResource;
    case contract::BrimholtCultureType::Politics:
        return PoliticsUpgradeResource;
    }
    // Reached when the value matches none of the three cases, for instance a number cast to the
    // enum.
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter 'type')\nActual value was " +
        std::to_string(static_cast<std::int32_t>(type)) + ".");
}

const PortConfig* PortConfigsScriptable::GetConfigById(const Guid& id) const
{
    return FindFirst(Ports, id, [](const PortConfig& p) { return p.Id; });
}

const AvatarConfig* AvatarConfigsScriptable::GetConfigById(const Guid& id) const
{
    return FindFirst(Avatars, id, [](const AvatarConfig& a) { return a.Id; });
}

// Compares the text directly, so a lookup needs no temporary string.
const AchievementConfig* AchievementsConfigScriptable::GetConfigById(std::string_view id) const
{
    for (const auto& achievement : Achievements) {
        if (achievement.Id == id) {
            return &achievement;
        }
    }
    return nullptr;
}

} // namespace app::config
