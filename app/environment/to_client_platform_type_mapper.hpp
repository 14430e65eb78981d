#pragma once
// The back end's platform kind of a platform configuration: iPhone and Android are told apart, every other
// platform is undefined.
#include "app/environment/build_environment.hpp"
#include "app/mapper/type_mapper.hpp"
#include "contract/profile/profile_types.hpp"

namespace app {

class ToClientPlatformTypeMapper final : public ITypeMapper<ClientPlatformConfiguration, contract::ClientPlatformType>
{
  public:
    contract::ClientPlatformType Map(const ClientPlatformConfiguration& source) const override;
};

} // namespace app
