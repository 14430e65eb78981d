#pragma once
// Published on the bus for every REST call that was answered with an error or failed inside the client.
#include "app/bus/base_command.hpp"
#include "net/rest/service_operation_error.hpp"

namespace net::rest {

struct ServerOperationFailedMsg : app::BaseCommand
{
    ServiceOperationError Error;
};

} // namespace net::rest
