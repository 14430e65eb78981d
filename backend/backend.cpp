/*
 * Builds the parts of one back end in dependency order: folder lock, REST service, a hub on that
 * service's state, then the server that gets both. Serving starts last, when everything a request
 * may reach exists. Stop takes the server down before the hub.
 */
#include "backend/backend.hpp"

#include "backend/hub/hub_service.hpp"
#include "backend/rest/rest_service.hpp"
#include "backend/server/http_server.hpp"
#include "backend/storage/folder_lock.hpp"

namespace backend {

namespace {

// A folder that has a signing key has been used; a missing or empty database there is worth the operator's notice.
void NoteAnEmptyStart(const BackendSettings& settings)
{
    const auto database = settings.DataFolder / "backend.sqlite3";
    // With an error code, a missing file sets `error` instead of throwing, so it can be told from
    // an empty one.
    std::error_code error;
    const auto size = std::filesystem::file_size(database, error);
    if (settings.Log && std::filesystem::exists(settings.DataFolder / "token.key") && (error || size == 0)) {
        settings.Log("The database " + database.string() + (error ? " is missing" : " is empty") +
                     " although this data folder was used before; the back end starts empty, with no accounts");
    }
}

} // namespace

Backend::Backend(BackendSettings settings) : settings_(std::move(settings))
{
    if (!settings_.DataFolder.empty()) {
        storage::MakeOwnerOnlyFolder(settings_.DataFolder);
        folderLock_ = std::make_unique<storage::DataFolderLock>(settings_.DataFolder);
        // Runs before the services are built, so it sees the database as the last run left it.
        NoteAnEmptyStart(settings_);
    }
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

// The destructor repeats this after an explicit Stop.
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
