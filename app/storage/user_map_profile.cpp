/*
 * Both directions go through one template, which works because the two types name the copied
 * members alike.
 */
#include "app/storage/user_map_profile.hpp"

#include "app/storage/user_models.hpp"
#include "contract/profile/profile_records.hpp"

namespace app {

namespace {

// A member added to both types is not carried over until it gets a line here; the compiler does
// not report its absence.
template <class From, class To> void SameMembers(const From& s, To& t)
{
    t.PlayerId = s.PlayerId;
    t.PlayerGlobalId = s.PlayerGlobalId;
    t.Name = s.Name;
    t.CountryCode = s.CountryCode;
    t.City = s.City;
    t.PlayerAvatarConfigId = s.PlayerAvatarConfigId;
    t.PlayerAvatarFrameConfigId = s.PlayerAvatarFrameConfigId;
    t.IsOnline = s.IsOnline;
}

} // namespace

void UserMapProfile(Mapper& mapper)
{
    mapper.CreateMap<contract::AnotherPlayerProfileDto, AnotherPlayerProfileModel>(
        [](const auto& s, auto& t, const Mapper&) { SameMembers(s, t); });
    mapper.CreateMap<AnotherPlayerProfileModel, contract::AnotherPlayerProfileDto>(
        [](const auto& s, auto& t, const Mapper&) { SameMembers(s, t); });
}

} // namespace app
