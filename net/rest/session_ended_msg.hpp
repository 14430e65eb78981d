#pragma once
// Published once when the back end refuses to renew a signed-in session (its refresh token is unknown, revoked or
// expired): both tokens are gone, and the player has to sign in again.
#include "app/bus/base_command.hpp"

namespace net::rest {

struct SessionEndedMsg : app::BaseCommand
{
};

} // namespace net::rest
