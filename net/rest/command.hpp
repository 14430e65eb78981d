#pragma once
// What the web client needs to know of the command that made a request.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "contract/rest/rest_actions.hpp"
#include "net/rest/service_operation_error.hpp"

namespace net::rest {

using contract::HttpMethodType;

struct Endpoint
{
    std::string_view Controller; // "metagame/api/Auth"; "health" for the ping
    std::string_view Action;     // "GuestLogin"; empty for the ping
    HttpMethodType Method = HttpMethodType::GET;
};

// One REST call. Main thread only.
class ICommand
{
  public:
    virtual ~ICommand() = default;
    // Hands the command to the network manager.
    virtual void Execute() = 0;
    // Builds the address and queues the request in the web client.
    virtual void ExecuteNetworkCommand() = 0;
    // A failure that never reached the back end: the error listeners run, the success listeners are dropped, and
    // the web client's own error callback for the request then does nothing.
    virtual void ExecuteError(const ServiceOperationError&) {}
    virtual const Endpoint& GetEndpoint() const = 0;
    virtual std::chrono::milliseconds RequestTimeout() const { return std::chrono::seconds(15); }
    virtual std::chrono::milliseconds ResponseTimeout() const { return std::chrono::seconds(15); }
    virtual bool IsLogged() const { return true; }
    // An authorising command's reply carries the session tokens; neither it nor its request is ever logged.
    virtual bool IsAuthorized() const { return false; }
    // A request record holding a secret (a code, an identity token, an e-mail change) is logged without its JSON.
    virtual bool HasSecretRequest() const { return IsAuthorized(); }
    // The class name with its namespaces, for log lines.
    virtual std::string TypeName() const { return FullTypeName(typeid(*this)); }

    static std::string FullTypeName(const std::type_info& type);
};

} // namespace net::rest
