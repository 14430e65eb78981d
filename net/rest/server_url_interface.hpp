#pragma once
// The back end's base address and API version for every later request.
#include <cstdint>
#include <string>

namespace net::rest {

class IServerUrl
{
  public:
    virtual ~IServerUrl() = default;
    virtual void SetInfo(const std::string& serverUrl, std::int32_t apiVersion) = 0;
};

} // namespace net::rest
