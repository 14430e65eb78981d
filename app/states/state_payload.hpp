#pragma once
// What a state is entered with. States read the payload they expect by its type and treat anything else as absent.

namespace app::states {

class IPayload
{
  public:
    virtual ~IPayload() = default;
};

} // namespace app::states
