#pragma once
// The game meta configuration: cosmetic items and currencies, colours, profile defaults, ranking tiers and their
// rewards, languages, countries, and a copy of the board rules. The client asks for it once per application load
// and keeps only the languages.
//
// Two type names carry a Cyrillic capital Es (U+0421) for the C of "Config", as the back end names them:
// RankingTierСonfigDto and DivisionСonfigDto. Latin-C aliases follow each for typing; the JSON member names of
// both records are plain Latin.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/game/game_types.hpp"
#include "contract/meta/meta_types.hpp"
#include "contract/meta/time_span.hpp"
#include "contract/profile/profile_types.hpp"
#include "contract/value/guid.hpp"

namespace contract {

// Base of every configuration entry: its configuration id.
struct BaseConfigDto
{
    Guid Id;
    BH_RECORD(BaseConfigDto, BH_F(Id));
};

struct ItemConfigDto : BaseConfigDto
{
    contract::ItemType ItemType = contract::ItemType::Undefined;
    contract::MetaResourceType MetaResourceType = contract::MetaResourceType::Item;
    BH_RECORD_DERIVED(ItemConfigDto, BaseConfigDto, BH_F(ItemType), BH_F(MetaResourceType));
};

struct ItemsConfigDto : BaseConfigDto
{
    std::vector<ItemConfigDto> Items;
    BH_RECORD_DERIVED(ItemsConfigDto, BaseConfigDto, BH_F(Items));
};

struct ColorConfigDto : BaseConfigDto
{
    std::string Color;
    BH_RECORD_DERIVED(ColorConfigDto, BaseConfigDto, BH_F(Color));
};

struct ColorsConfigDto : BaseConfigDto
{
    std::vector<ColorConfigDto> Colors;
    BH_RECORD_DERIVED(ColorsConfigDto, BaseConfigDto, BH_F(Colors));
};

// An amount of a currency or of an item: MetaResourceType tells which, ResourceId names the entry.
struct MetaResourceConfigDto : BaseConfigDto
{
    Guid ResourceId;
    std::int32_t ResourceAmount = 0;
    contract::MetaResourceType MetaResourceType = contract::MetaResourceType::Undefined;
    BH_RECORD_DERIVED(MetaResourceConfigDto, BaseConfigDto, BH_F(ResourceId), BH_F(ResourceAmount),
                      BH_F(MetaResourceType));
};

struct MetaResourceBundleConfigDto : BaseConfigDto
{
    std::vector<MetaResourceConfigDto> MetaResources;
    BH_RECORD_DERIVED(MetaResourceBundleConfigDto, BaseConfigDto, BH_F(MetaResources));
};

struct ProfileConfigDto : BaseConfigDto
{
    GenderType DefaultGender = GenderType::Undefined;
    std::optional<Guid> DefaultCountryConfigId;
    Guid DefaultLanguageConfigId;
    std::int32_t WillBeDeletedInMin = 0; // minutes from a deletion request to the deletion
    std::string PhraseToConfirmDeletion;
    std::vector<MetaResourceConfigDto> MetaResources;
    std::vector<Guid> ColorConfigIds;
    BH_RECORD_DERIVED(ProfileConfigDto, BaseConfigDto, BH_F(DefaultGender), BH_F(DefaultCountryConfigId),
                      BH_F(DefaultLanguageConfigId), BH_F(WillBeDeletedInMin), BH_F(PhraseToConfirmDeletion),
                      BH_F(MetaResources), BH_F(ColorConfigIds));
};

struct DivisionСonfigDto : BaseConfigDto
{
    std::int32_t Number = 0;
    std::int32_t PointThresholds = 0;
    MetaResourceBundleConfigDto Reward;
    BH_RECORD_DERIVED(DivisionСonfigDto, BaseConfigDto, BH_F(Number), BH_F(PointThresholds), BH_F(Reward));
};
using DivisionConfigDto = DivisionСonfigDto;

struct RankingTierСonfigDto : BaseConfigDto
{
    contract::RankingTierType RankingTierType = contract::RankingTierType::Undefined;
    std::vector<DivisionСonfigDto> Divisions;
    BH_RECORD_DERIVED(RankingTierСonfigDto, BaseConfigDto, BH_F(RankingTierType), BH_F(Divisions));
};
using RankingTierConfigDto = RankingTierСonfigDto;

struct RankingConfigDto : BaseConfigDto
{
    std::int32_t NeedGamesPerSeason = 0;
    std::int32_t LiveGameMultiplier = 0;
    std::int32_t DailyGameMultiplier = 0;
    TimeSpan DefaultSeasonDuration;
    std::int32_t PercentResetValue = 0;
    std::vector<RankingTierСonfigDto> RankingTiers;
    BH_RECORD_DERIVED(RankingConfigDto, BaseConfigDto, BH_F(NeedGamesPerSeason), BH_F(LiveGameMultiplier),
                      BH_F(DailyGameMultiplier), BH_F(DefaultSeasonDuration), BH_F(PercentResetValue),
                      BH_F(RankingTiers));
};

struct LanguageConfigDto : BaseConfigDto
{
    std::string Name; // display name
    std::string Code; // language code
    BH_RECORD_DERIVED(LanguageConfigDto, BaseConfigDto, BH_F(Name), BH_F(Code));
};

struct LanguagesConfigDto : BaseConfigDto
{
    std::vector<LanguageConfigDto> Languages;
    BH_RECORD_DERIVED(LanguagesConfigDto, BaseConfigDto, BH_F(Languages));
};

struct CountryConfigDto : BaseConfigDto
{
    std::string Code;
    std::string Name;
    BH_RECORD_DERIVED(CountryConfigDto, BaseConfigDto, BH_F(Code), BH_F(Name));
};

struct CountriesConfigDto : BaseConfigDto
{
    std::vector<CountryConfigDto> Countries;
    BH_RECORD_DERIVED(CountriesConfigDto, BaseConfigDto, BH_F(Countries));
};

struct CurrencyConfigDto : BaseConfigDto
{
    std::int32_t MaxAmount = 0;
    contract::CurrencyType CurrencyType = contract::CurrencyType::Undefined;
    contract::MetaResourceType MetaResourceType = contract::MetaResourceType::Currency;
    BH_RECORD_DERIVED(CurrencyConfigDto, BaseConfigDto, BH_F(MaxAmount), BH_F(CurrencyType), BH_F(MetaResourceType));
};

struct CurrenciesConfigDto : BaseConfigDto
{
    std::vector<CurrencyConfigDto> Currencies;
    BH_RECORD_DERIVED(CurrenciesConfigDto, BaseConfigDto, BH_F(Currencies));
};

// The board rules in their JSON form, the sections of BrimholtConfigDto without the player colours.
struct BrimholtGameConfigDto
{
    std::optional<ResourcesConfigDto> ResourcesConfig;
    std::optional<TilesConfigDto> TilesConfig;
    std::optional<BuildingPlacingsConfigDto> BuildingPlacingsConfig;
    std::optional<TileProductionsConfigDto> TileProductionsConfig;
    std::optional<CultureConfigDto> CultureConfig;
    std::optional<BrimholtExperienceConfigDto> ExperienceConfig;
    std::optional<PortsConfigDto> PortsConfig;
    std::optional<DevCardsConfigDto> DevCardsConfig;
    BH_RECORD(BrimholtGameConfigDto, BH_F(ResourcesConfig), BH_F(TilesConfig), BH_F(BuildingPlacingsConfig),
              BH_F(TileProductionsConfig), BH_F(CultureConfig), BH_F(ExperienceConfig), BH_F(PortsConfig),
              BH_F(DevCardsConfig));
};

struct GeneralConfigDto
{
    ItemsConfigDto ItemsConfig;
    ColorsConfigDto ColorsConfig;
    ProfileConfigDto ProfileConfig;
    RankingConfigDto RankingConfig;
    LanguagesConfigDto LanguagesConfig;
    CountriesConfigDto CountriesConfig;
    CurrenciesConfigDto CurrenciesConfig;
    BrimholtGameConfigDto BrimholtConfig;
    BH_RECORD(GeneralConfigDto, BH_F(ItemsConfig), BH_F(ColorsConfig), BH_F(ProfileConfig), BH_F(RankingConfig),
              BH_F(LanguagesConfig), BH_F(CountriesConfig), BH_F(CurrenciesConfig), BH_F(BrimholtConfig));
};

struct GameConfigMetaDataDto
{
    std::int64_t GameConfigId = 0;
    std::string ConfigName;
    std::int32_t ConfigVersion = 0;
    bool IsActive = false;
    GeneralConfigDto GeneralConfig;
    BH_RECORD(GameConfigMetaDataDto, BH_F(GameConfigId), BH_F(ConfigName), BH_F(ConfigVersion), BH_F(IsActive),
              BH_F(GeneralConfig));
};

// The ids of avatar items; nothing in the client carries it. AvatarIds starts absent.
struct AvatarConfigDto
{
    std::optional<std::vector<Guid>> AvatarIds;
    BH_RECORD(AvatarConfigDto, BH_F(AvatarIds));
};

} // namespace contract
