// The engine's object mapper, registered in the service registry as the mapper service.
#pragma once

#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/services/logic.hpp"

namespace BrimholtGameplay::Mapping {

class IBrimholtMapper : public Core::ILogic
{
  public:
    // Converts by the pair of the source's type and Target (lists as lists).
    template <class Target, class Source> Target Map(const Source& source) const
    {
        return Mapping::Map<Target>(source);
    }
};

// Holds nothing: the pairs are fixed, so one instance serves every game.
class BrimholtMapper final : public IBrimholtMapper
{
  public:
    void Initialize(Core::IBrimholtLogicProvider&) override {}
};

} // namespace BrimholtGameplay::Mapping
