// The application's one mapper: built from its profiles in their order, bound once, and converting into new
// records; the user profile's pair both ways.
#include "app/mapper/mapper_installer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/storage/user_map_profile.hpp"
#include "app/storage/user_models.hpp"
#include "contract/codec/json.hpp"
#include "contract/profile/profile_records.hpp"

namespace app {
namespace {

// Target type of the test conversions; its name tells which profile's converter ran.
struct Named
{
    std::string name;
};

TEST(MapperInstaller, BindsOneMapperOfItsProfilesWhereALaterProfileOverridesAnEarlierPair)
{
    // Makes a profile that registers int to Named with a converter writing the given name. The
    // name is captured by value at both levels because the converter runs long after this lambda
    // has returned.
    const auto naming = [](std::string name) {
        return [name](Mapper& mapper) {
            mapper.CreateMap<int, Named>([name](const int&, Named& t, const Mapper&) { t.name = name; });
        };
    };
    platform::di::Container container;
    // Two profiles claim the pair int to Named, with the user profile between them, so the result
    // depends on their order: mapping 1 gives "last", not "first".
    MapperInstaller installer({naming("first"), UserMapProfile, naming("last")});
    container.Install(installer);
    const auto mapper = container.Resolve<IMapper>();
    // Both resolves must give one pointer, since the mapper is bound as a single instance.
    EXPECT_EQ(mapper, container.Resolve<IMapper>());
    EXPECT_EQ(mapper->Map<Named>(1).name, "last");
    EXPECT_TRUE((mapper->HasMap<contract::AnotherPlayerProfileDto, AnotherPlayerProfileModel>()));
}

TEST(UserMapProfile, AnotherPlayersProfileMapsMemberByMemberBothWaysIntoNewRecords)
{
    Mapper mapper;
    UserMapProfile(mapper);
    contract::AnotherPlayerProfileDto record;
    record.PlayerId = 42;
    record.PlayerGlobalId = contract::Guid::Parse("0a0a0a0a-0000-4000-8000-000000000001");
    record.Name = "Ada";
    record.CountryCode = "GB";
    record.City = "London";
    record.PlayerAvatarConfigId = contract::Guid::Parse("0a0a0a0a-0000-4000-8000-000000000002");
    record.PlayerAvatarFrameConfigId = contract::Guid::Parse("0a0a0a0a-0000-4000-8000-000000000003");
    record.IsOnline = true;
    // Copied before mapping, so that the last check can tell whether the source was altered.
    const auto before = record;

    const auto model = mapper.Map<AnotherPlayerProfileModel>(record);
    EXPECT_EQ(model.PlayerId, 42);
    EXPECT_EQ(model.PlayerGlobalId, record.PlayerGlobalId);
    EXPECT_EQ(model.Name, "Ada");
    EXPECT_EQ(model.CountryCode, "GB");
    EXPECT_EQ(model.City, "London");
    EXPECT_EQ(model.PlayerAvatarConfigId, record.PlayerAvatarConfigId);
    EXPECT_EQ(model.PlayerAvatarFrameConfigId, record.PlayerAvatarFrameConfigId);
    EXPECT_TRUE(model.IsOnline);

    const auto back = mapper.Map<contract::AnotherPlayerProfileDto>(model);
    // Comparing the JSON text covers the members that write_json writes, without an equality
    // operator on the record.
    EXPECT_EQ(contract::write_json(back), contract::write_json(before)) << "the round trip keeps every member";
    EXPECT_EQ(contract::write_json(record), contract::write_json(before)) << "the source is not changed";
}

} // namespace
} // namespace app
