#pragma once
// The libcurl transport: one multi handle driven by one I/O thread. Send hands the request to that thread and
// returns at once; the thread publishes each result with release ordering before the request reads as done.
#include <memory>

#include "platform/http/http_client.hpp"

namespace platform::http {

class CurlHttpClient final : public IHttpClient
{
  public:
    explicit CurlHttpClient(HttpClientOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<IHttpRequest> Send(HttpRequestSpec spec) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::http
