// One main-thread frame of the REST client: the persistent root raises its frame, the dispatcher drains, the web
// client polls what is in flight and starts what the limit allows. Idle (nothing queued) the frame should
// allocate nothing. Busy, three requests stay in flight against a loopback port that accepts connections and
// never answers (the time-out clock stands still) while fifty wait in the queue.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "bench/support/allocation_counter.hpp"
#include "contract/rest/response_wrapper.hpp"
#include "net/rest/persistent_root.hpp"
#include "net/rest/thread_dispatcher.hpp"
#include "net/rest/web_client.hpp"
#include "platform/http/curl/curl_http_client.hpp"
#include "platform/storage/protected_storage.hpp"

namespace {

using bench_support::allocations;

class BenchCommand final : public net::rest::ICommand
{
  public:
    const net::rest::Endpoint& GetEndpoint() const override { return endpoint_; }
    void Execute() override {}
    void ExecuteNetworkCommand() override {}

  private:
    net::rest::Endpoint endpoint_{"metagame/api/Player", "GetPlayerProfile", net::rest::HttpMethodType::GET};
};

class StillClock final : public net::rest::IWallClock
{
  public:
    std::chrono::steady_clock::time_point Now() const override { return {}; }
};

// A port whose connections the kernel accepts into the backlog; nothing ever reads or answers them.
class SilentPort
{
  public:
    SilentPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 64);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int Port() const { return port_; }

  private:
    int fd_;
    int port_ = 0;
};

struct Client
{
    Client()
        : storage(Folder() / "tokens.json"),
          client(http, workers, tokens, clock, debug, net::rest::WebClientOptions{true})
    {
        client.Attach(root);
    }

    static std::filesystem::path Folder()
    {
        const auto folder = std::filesystem::temp_directory_path() / "bh_bench_rest_client";
        std::filesystem::create_directories(folder);
        return folder;
    }

    void Queue(const std::string& url)
    {
        client.GetData<contract::BaseResponse>(
            url, [](contract::BaseResponse, std::int32_t) {},
            [](const net::rest::ServiceOperationError&, std::int32_t) {}, command);
    }

    void Frame() { loop.Step(1.0 / 60.0); }

    platform::frame::FrameLoop loop;
    platform::async::Scheduler scheduler;
    net::rest::PersistentRoot root{loop, scheduler};
    net::rest::ThreadDispatcher dispatcher{scheduler.Dispatcher(), root};
    net::rest::WebDebug debug{dispatcher};
    StillClock clock;
    platform::http::CurlHttpClient http;
    platform::storage::FileProtectedStorage storage;
    net::rest::SessionTokenStore tokens{storage};
    platform::async::WorkerPool workers{2};
    net::rest::WebClient client;
    std::shared_ptr<BenchCommand> command = std::make_shared<BenchCommand>();
};

void Measure(benchmark::State& state, Client& client)
{
    std::size_t counted = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        const auto before = allocations.load(std::memory_order_relaxed);
        client.Frame();
        counted += allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(frames == 0 ? 1 : frames));
    state.counters["in_flight"] = client.client.ExecutingRequestsCount();
    state.counters["queued"] = client.client.WaitingRequestsCount();
}

void IdleFrame(benchmark::State& state)
{
    Client client;
    for (int i = 0; i < 3; ++i) {
        client.Frame();
    }
    Measure(state, client);
}

void BusyFrame(benchmark::State& state)
{
    SilentPort port;
    Client client;
    const std::string url = "http://127.0.0.1:" + std::to_string(port.Port()) + "/metagame/api/Player/GetPlayerProfile";
    for (int i = 0; i < 53; ++i) {
        client.Queue(url);
    }
    // Three frames start three requests; the rest wait behind the limit.
    for (int i = 0; i < 10; ++i) {
        client.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Measure(state, client);
}

} // namespace

BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
