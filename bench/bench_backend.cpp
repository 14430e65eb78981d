// Round trips against the in-process local back end on loopback: eight clients each signing in as a guest and
// reading the profile, reported as requests per second with the median and 99th percentile latency; and the code
// hash of one e-mail sign-in at the default cost.
#include <benchmark/benchmark.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/auth/code_hasher.hpp"
#include "backend/backend.hpp"

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using Clock = std::chrono::steady_clock;

// One blocking keep-alive connection, used by one thread for all its rounds. The context is
// declared before the stream because the stream is built on it and must be destroyed first.
struct Client
{
    explicit Client(std::uint16_t port) : stream(context)
    {
        stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), port));
    }
    http::response<http::string_body> Send(http::verb verb, const std::string& target, const std::string& body,
                                           const std::string& bearer)
    {
        // 11 means HTTP/1.1, whose connections stay open by default, so the next Send can reuse
        // this one.
        http::request<http::string_body> request(verb, target, 11);
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::content_type, "application/json; charset=utf-8");
        if (!bearer.empty()) {
            request.set(http::field::authorization, "Bearer " + bearer);
        }
        request.body() = body;
        // Sets Content-Length from the body, so it must come after the body is assigned.
        request.prepare_payload();
        http::write(stream, request);
        http::response<http::string_body> reply;
        // The buffer is a member because a read may take in bytes past the end of this reply; they
        // must be there for the next read.
        http::read(stream, buffer, reply);
        return reply;
    }
    boost::asio::io_context context;
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
};

// The server starts once, outside the timed loop. Each iteration starts eight new threads with a
// connection each, and the samples of all iterations go into one list.
void BM_SignInAndProfileRoundTrips(benchmark::State& state)
{
    backend::BackendSettings settings;
    settings.AssetsRoot = std::string(BH_SOURCE_DIR) + "/assets";
    settings.Threads = 4;
    backend::Backend server(settings);
    constexpr int kClients = 8;
    constexpr int kRoundsPerClient = 50;
    std::vector<double> latencies;
    std::mutex latenciesMutex;
    std::int64_t requests = 0;
    for (auto _ : state) {
        // Shared by the eight threads and reset in each iteration. With the client's number and
        // the remainder by 16 it gives at most 8 * 16 = 128 device names, so later iterations sign
        // in with names seen before.
        std::atomic<int> next{0};
        std::vector<std::thread> clients;
        const auto started = Clock::now();
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([&, c] {
                // Connecting happens inside the thread: it counts towards the iteration's time but
                // not towards a latency sample.
                Client client(server.Port());
                // Samples stay in the thread until its rounds are done, so the mutex is taken once
                // per client and never between requests.
                std::vector<double> own;
                for (int r = 0; r < kRoundsPerClient; ++r) {
                    const auto device = "bench-" + std::to_string(c) + "-" + std::to_string(next++ % 16);
                    auto t0 = Clock::now();
                    const auto login =
                        client.Send(http::verb::post, "/metagame/api/Auth/GuestLogin",
                                    R"({"DeviceId":")" + device +
                                        R"(","LanguageCode":"en","ClientPlatformType":2,"ClientVersion":"0.1.0"})",
                                    "");
                    auto t1 = Clock::now();
                    // A view into the login reply, so the reply must outlive the copy made for the
                    // next call.
                    const auto token = login[http::field::authorization];
                    client.Send(http::verb::get, "/metagame/api/Player/GetPlayerProfile", "",
                                std::string(token.data(), token.size()));
                    auto t2 = Clock::now();
                    own.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
                    own.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
                }
                std::lock_guard lock(latenciesMutex);
                latencies.insert(latencies.end(), own.begin(), own.end());
            });
        }
        for (auto& client : clients) {
            client.join();
        }
        const auto seconds = std::chrono::duration<double>(Clock::now() - started).count();
        // UseManualTime reports what is set here: wall time from before the first thread starts
        // until the last has joined.
        state.SetIterationTime(seconds);
        // Two requests a round: 2 * 8 * 50 = 800 for each iteration.
        requests += 2 * kClients * kRoundsPerClient;
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["requests_per_s"] = benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kIsRate);
    state.counters["p50_us"] = latencies[latencies.size() / 2];
    // Five iterations give 4000 sorted samples, so the median is at index 2000 and this one at
    // 3960.
    state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
}
BENCHMARK(BM_SignInAndProfileRoundTrips)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One e-mail sign-in checks the sent code against its stored hash once, at the default cost.
void BM_CodeHashPerSignIn(benchmark::State& state)
{
    const backend::auth::CodeHasher hasher(backend::BackendSettings{}.CodeHashIterations);
    // Hashed once before the loop, so only the check is timed.
    const auto stored = hasher.Hash("123456");
    for (auto _ : state) {
        benchmark::DoNotOptimize(hasher.Matches("123456", stored));
    }
}
BENCHMARK(BM_CodeHashPerSignIn)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
