#pragma once
// A player as the back end reports it: the sign-in profile, the own and another player's profile, owned items,
// the ranking and its season, and three account value records.
//
// "PreferredСolorCodeConfigId" is spelt on the wire with a Cyrillic capital Es (U+0421) for the C of "Color"; the
// C++ member keeps a Latin C and the field list carries the wire name, so a Latin-C key does not fill it.
#include <cstdint>
#include <optional>
#include <string>

#include "contract/codec/record.hpp"
#include "contract/game/game_types.hpp"
#include "contract/meta/meta_config_records.hpp"
#include "contract/meta/meta_types.hpp"
#include "contract/profile/profile_types.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"

namespace contract {

struct PlayerLoginProfileDto
{
    std::int64_t PlayerId = 0;
    Guid GlobalPlayerId;
    std::string Name;
    Guid PreferredColorCodeConfigId;
    std::string LanguageCode;
    Guid PlayerAvatarConfigId;
    Guid PlayerAvatarFrameConfigId;
    std::optional<DateTime> WillBeDeletedAt; // set while a deletion of the account is pending
    BH_RECORD(PlayerLoginProfileDto, BH_F(PlayerId), BH_F(GlobalPlayerId), BH_F(Name),
              BH_F(PreferredColorCodeConfigId).named("PreferredСolorCodeConfigId"), BH_F(LanguageCode),
              BH_F(PlayerAvatarConfigId), BH_F(PlayerAvatarFrameConfigId), BH_F(WillBeDeletedAt));
};

// The home-screen counters given with the sign-in profile.
struct PlayerMainScreenOverviewDto
{
    bool IsOnline = false;
    std::int64_t GemAmount = 0;
    std::int32_t GameInProgress = 0;
    std::int32_t NotificationCount = 0;
    std::int32_t PendingTurnsCount = 0;
    std::int32_t UnreadMessagesCount = 0;
    std::int32_t MyGamesCount = 0;
    BH_RECORD(PlayerMainScreenOverviewDto, BH_F(IsOnline), BH_F(GemAmount), BH_F(GameInProgress),
              BH_F(NotificationCount), BH_F(PendingTurnsCount), BH_F(UnreadMessagesCount), BH_F(MyGamesCount));
};

struct PlayerProfileDto
{
    std::int64_t PlayerId = 0;
    Guid PlayerGlobalId;
    std::string Name;
    std::string Email;
    std::string CountryCode;
    std::string LanguageCode;
    std::string City;
    Guid PreferredColorCodeConfigId;
    Guid PlayerAvatarConfigId;
    Guid PlayerAvatarFrameConfigId;
    bool IsOnline = false;
    std::optional<DateTime> WillBeDeletedAt;
    BH_RECORD(PlayerProfileDto, BH_F(PlayerId), BH_F(PlayerGlobalId), BH_F(Name), BH_F(Email), BH_F(CountryCode),
              BH_F(LanguageCode), BH_F(City), BH_F(PreferredColorCodeConfigId).named("PreferredСolorCodeConfigId"),
              BH_F(PlayerAvatarConfigId), BH_F(PlayerAvatarFrameConfigId), BH_F(IsOnline), BH_F(WillBeDeletedAt));
};

struct AnotherPlayerProfileDto
{
    std::int64_t PlayerId = 0;
    Guid PlayerGlobalId;
    std::string Name;
    std::string CountryCode;
    std::string City;
    Guid PlayerAvatarConfigId;
    Guid PlayerAvatarFrameConfigId;
    bool IsOnline = false;
    BH_RECORD(AnotherPlayerProfileDto, BH_F(PlayerId), BH_F(PlayerGlobalId), BH_F(Name), BH_F(CountryCode), BH_F(City),
              BH_F(PlayerAvatarConfigId), BH_F(PlayerAvatarFrameConfigId), BH_F(IsOnline));
};

// A cosmetic item the player owns; IsSelected marks the one in use for its type.
struct PlayerItemDto
{
    bool IsSelected = false;
    Guid ItemConfigId;
    contract::ItemType ItemType = contract::ItemType::Undefined;
    BH_RECORD(PlayerItemDto, BH_F(IsSelected), BH_F(ItemConfigId), BH_F(ItemType));
};

struct SeasonDto
{
    std::int64_t Id = 0;
    std::string Name;
    std::string BannerUrl;
    DateTime StartedAt;
    DateTime FinishAt;
    BH_RECORD(SeasonDto, BH_F(Id), BH_F(Name), BH_F(BannerUrl), BH_F(StartedAt), BH_F(FinishAt));
};

struct RankingDto
{
    std::int64_t Id = 0;
    RankingConfigDto RankingConfig;
    SeasonDto Season;
    BH_RECORD(RankingDto, BH_F(Id), BH_F(RankingConfig), BH_F(Season));
};

struct PlayerRankingDto
{
    contract::RankingTierType RankingTierType = contract::RankingTierType::Undefined;
    std::int32_t TotalRankPoints = 0;
    std::int32_t DivisionNumber = 0; // the division within the tier
    RankingDto Ranking;
    BH_RECORD(PlayerRankingDto, BH_F(RankingTierType), BH_F(TotalRankPoints), BH_F(DivisionNumber), BH_F(Ranking));
};

// Value records, created from all members in order: AnotherPlayerInfoDTO{id, name, gender, ...}.
struct AnotherPlayerInfoDTO
{
    Guid Id;
    std::string Name;
    contract::GenderType GenderType = contract::GenderType::Undefined;
    std::string LocaleCode;
    std::string Bio;
    std::int32_t Level = 0;
    std::int64_t TotalExp = 0;
    BH_RECORD(AnotherPlayerInfoDTO, BH_F(Id), BH_F(Name), BH_F(GenderType), BH_F(LocaleCode), BH_F(Bio), BH_F(Level),
              BH_F(TotalExp));
};

struct PlayerInfoDTO
{
    Guid Id;
    std::string Name;
    contract::PlayerType PlayerType = contract::PlayerType::Undefined;
    contract::GenderType GenderType = contract::GenderType::Undefined;
    std::string LanguageCode;
    std::string LocaleCode;
    std::string Bio;
    std::int32_t Level = 0;
    std::int64_t TotalExp = 0;
    DateTimeOffset CreatedOnUtc;
    DateTimeOffset ModifiedOnUtc;
    BH_RECORD(PlayerInfoDTO, BH_F(Id), BH_F(Name), BH_F(PlayerType), BH_F(GenderType), BH_F(LanguageCode),
              BH_F(LocaleCode), BH_F(Bio), BH_F(Level), BH_F(TotalExp), BH_F(CreatedOnUtc), BH_F(ModifiedOnUtc));
};

struct PlayerDeviceDTO
{
    std::string DeviceId;
    std::string DeviceName;
    std::string DeviceOS;
    ClientPlatformType PlatformType = ClientPlatformType::Undefined;
    DateTimeOffset CreatedOnUtc;
    std::optional<DateTimeOffset> ModifiedOnUtc;
    bool IsActiveSession = false;
    BH_RECORD(PlayerDeviceDTO, BH_F(DeviceId), BH_F(DeviceName), BH_F(DeviceOS), BH_F(PlatformType), BH_F(CreatedOnUtc),
              BH_F(ModifiedOnUtc), BH_F(IsActiveSession));
};

} // namespace contract
