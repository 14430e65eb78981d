#pragma once
// Builds the rules configuration of a local game from the configuration assets and checks that the rules can play
// on it. Every section is filled except ExperienceConfig, which stays absent.
#include <stdexcept>

#include "contract/config/brimholt_config_types.hpp"

namespace app {
class IMapper;
}

namespace app::config {

struct MetaDataScriptable;

class InvalidRulesConfigurationError : public std::runtime_error
{
  public:
    // "Invalid rules configuration: {reason}".
    explicit InvalidRulesConfigurationError(const std::string& reason);
};

// The mapper must hold ConfigMapProfile's pairs. Throws InvalidRulesConfigurationError when the result fails
// ValidateRulesConfig.
contract::BrimholtConfigDto BuildRulesConfig(const MetaDataScriptable& meta, const IMapper& mapper);
// The same through a mapper holding only ConfigMapProfile's pairs.
contract::BrimholtConfigDto BuildRulesConfig(const MetaDataScriptable& meta);

// The checks a configuration must pass before a game starts on it, whoever supplied it: the five terrain names the
// random tiles draw from, a production entry with village and city rows for every terrain, an entry for every
// building type, a non-empty deck per culture track, an entry for every resource kind, and a resource entry for
// every resource id the configuration names. Throws InvalidRulesConfigurationError at the first failure.
void ValidateRulesConfig(const contract::BrimholtConfigDto& config);

} // namespace app::config
