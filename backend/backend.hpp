#pragma once
// One running local back end: the REST service and the hub on one HTTP server. Tests start it in-process on port 0 with
// a memory database; the brimholt-backend executable runs one on the data folder.
#include <cstdint>
#include <memory>
#include <string>

#include "backend/backend_settings.hpp"

namespace backend {

namespace rest {
class RestService;
}
namespace server {
class HttpServer;
}
namespace hub {
class HubService;
}
namespace storage {
class DataFolderLock;
}

class Backend
{
  public:
    // Takes the data folder (refused while another back end holds it), opens the storage, reads the assets, binds
    // and starts serving; throws with a clear message on refusal.
    explicit Backend(BackendSettings settings);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    std::uint16_t Port() const;
    std::string Url() const; // "http://127.0.0.1:{port}"
    void Stop();

    hub::HubService& Hub() { return *hub_; }

  private:
    BackendSettings settings_;
    std::unique_ptr<storage::DataFolderLock> folderLock_;
    std::unique_ptr<rest::RestService> service_;
    std::unique_ptr<hub::HubService> hub_;
    std::unique_ptr<server::HttpServer> server_;
};

} // namespace backend
