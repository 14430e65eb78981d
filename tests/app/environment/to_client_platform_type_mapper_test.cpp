// The back end's platform kind of each platform configuration.
#include "app/environment/to_client_platform_type_mapper.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(ToClientPlatformTypeMapper, TellsIPhoneAndAndroidApartAndLeavesEveryOtherPlatformUndefined)
{
    const ToClientPlatformTypeMapper mapper;
    // The mapper is called through its general interface, which shows that it can stand in
    // wherever a one-way mapper of these types is expected.
    const ITypeMapper<ClientPlatformConfiguration, contract::ClientPlatformType>& oneWay = mapper;
    const struct
    {
        RuntimePlatform platform;
        contract::ClientPlatformType expected;
    } cases[] = {
        {RuntimePlatform::IPhonePlayer, contract::ClientPlatformType::IOS},
        {RuntimePlatform::Android, contract::ClientPlatformType::Android},
        {RuntimePlatform::LinuxPlayer, contract::ClientPlatformType::Undefined},
        {static_cast<RuntimePlatform>(2), contract::ClientPlatformType::Undefined},
    };
    for (const auto& c : cases) {
        // Name and version are the same in every case, so only the platform can account for a
        // different result. The numeric platform value identifies the failing row.
        EXPECT_EQ(oneWay.Map({"Any", c.platform, "1.0.0"}), c.expected) << static_cast<int>(c.platform);
    }
}

} // namespace
} // namespace app
