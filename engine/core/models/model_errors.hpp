// Errors the models raise for lookups the rules rely on.
#pragma once

#include <stdexcept>
#include <string>

namespace BrimholtGameplay {

// A record does not hold data it was asked for (an unknown player).
class DataError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

} // namespace BrimholtGameplay
