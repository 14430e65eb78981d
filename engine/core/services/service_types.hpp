#pragma once

#include <memory>

namespace BrimholtGameplay::Models {
struct BrimholtStateModel;
}

namespace BrimholtGameplay {

// One game's record as the rules pass it around: a service changes the object it is given and hands the
// same object back; a store keeps that very object.
using StatePtr = std::shared_ptr<Models::BrimholtStateModel>;

} // namespace BrimholtGameplay
