#include "backend/backend.hpp"

#include "backend/hub/hub_service.hpp"
#include "backend/rest/rest_service.hpp"
#include "backend/server/http_server.hpp"

namespace backend {

Backend::Backend(BackendSettings settings) : settings_(std::move(settings))
{
    service_ = std::make_unique<rest::RestService>(settings_);
    hub_ = std::make_unique<hub::HubService>(settings_, service_->State());
    server_ = std::make_unique<server::HttpServer>(settings_, *service_, *hub_);
    server_->Start();
}

Backend::~Backend()
{
    Stop();
}

std::uint16_t Backend::Port() const
{
    return server_->Port();
}

std::string Backend::Url() const
{
    return "http://127.0.0.1:" + std::to_string(Port());
}

void Backend::Stop()
{
    if (server_) {
        server_->Stop();
    }
    if (hub_) {
        hub_->Stop();
    }
}

} // namespace backend
