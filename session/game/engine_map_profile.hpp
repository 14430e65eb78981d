#pragma once
// The rules engine's pairs between its models and the contract's records on the application's mapper, each both
// ways, as lists element by element, and into and out of the shared pieces the engine holds.
#include <memory>

#include "app/mapper/mapper.hpp"
#include "platform/di/container.hpp"

namespace session {

void BrimholtMappingProfile(app::Mapper& mapper);

// A mapper of the engine's pairs alone.
std::shared_ptr<app::Mapper> MakeEngineMapper();

// The application's mapper once the composition root has given it the engine's pairs; a mapper of those pairs
// alone otherwise, so that a root without them still converts.
std::shared_ptr<const app::IMapper> EngineMapperOf(platform::di::Container& container);

} // namespace session
