/*
 * Translates a platform configuration by its Platform field alone, Name and Version playing no
 * part; LinuxPlayer falls to the default and becomes Undefined.
 */
#include "app/environment/to_client_platform_type_mapper.hpp"

namespace app {

contract::ClientPlatformType ToClientPlatformTypeMapper::Map(const ClientPlatformConfiguration& source) const
{
    switch (source.Platform) {
    case RuntimePlatform::IPhonePlayer:
        return contract::ClientPlatformType::IOS;
    case RuntimePlatform::Android:
        return contract::ClientPlatformType::Android;
    default:
        return contract::ClientPlatformType::Undefined;
    }
}

} // namespace app
