/*
 * Runs a real back end inside the test process and talks to it over loopback TCP, so a test goes
 * through the whole HTTP path. The constructor of TestBackend fills in settings that a test may
 * still change; Start then builds the server, and its port is what Send needs. While it runs, the
 * server hands mailed codes and log lines to stores guarded by mutexes, which the test reads as
 * copies. The clock adds an offset to real time, so a test can move it without waiting.
 */
#pragma once
// A small blocking HTTP client of the tests, and an in-process back end on port 0 with a memory database whose
// mail and log lines the tests can read.
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "backend/backend.hpp"

namespace bh_test {

struct HttpResult
{
    int Status = 0;
    std::string Body;
    // Keyed by the name as the server spelled it, so lookups are case-sensitive; of repeated
    // fields the last value stays.
    std::map<std::string, std::string> Headers;
};

// Opens a new connection for each call and blocks without a timeout until the answer is read. A
// failed connect or read throws. A bearer token wins over a raw authorization value; with both
// empty the header is left out.
inline HttpResult Send(std::uint16_t port, const std::string& method, const std::string& target,
                       const std::string& body = "", const std::string& bearer = "",
                       const std::string& rawAuthorization = "")
{
    namespace beast = boost::beast;
    namespace http = beast::http;
    boost::asio::io_context context;
    beast::tcp_stream stream(context);
    stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), port));
    http::request<http::string_body> request(http::string_to_verb(method), target, 11);
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, "application/json; charset=utf-8");
    if (!bearer.empty()) {
        request.set(http::field::authorization, "Bearer " + bearer);
    } else if (!rawAuthorization.empty()) {
        request.set(http::field::authorization, rawAuthorization);
    }
    request.body() = body;
    // An empty POST or PUT still declares a length of 0, while a GET without a body declares none.
    if (!body.empty() || method == "POST" || method == "PUT") {
        request.prepare_payload();
    }
    // The server may answer (413) and close before the whole body is written; its answer is still read.
    beast::error_code writeError;
    // The error is dropped on purpose: if no answer came either, the read below throws.
    http::write(stream, request, writeError);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // Sets the largest reply body accepted to 64 MiB, in place of the parser's smaller default.
    parser.body_limit(64u * 1024u * 1024u);
    http::read(stream, buffer, parser);
    HttpResult out;
    out.Status = static_cast<int>(parser.get().result_int());
    out.Body = parser.get().body();
    for (const auto& field : parser.get()) {
        const auto name = field.name_string();
        const auto value = field.value();
        out.Headers[std::string(name.data(), name.size())] = std::string(value.data(), value.size());
    }
    beast::error_code ignored;
    stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    return out;
}

// The server may send mail from its own threads while a test reads, so each access takes the
// mutex.
class RecordingOutbox : public backend::IMailOutbox
{
  public:
    void Send(const std::string& email, const std::string& code, const std::string&) override
    {
        std::lock_guard lock(mutex_);
        // A second code for the same address replaces the first here, while the list below keeps
        // both for the check of the logs.
        codes_[email] = code;
        sent_.push_back(code);
    }
    std::string CodeFor(const std::string& email)
    {
        std::lock_guard lock(mutex_);
        // An address that was sent nothing gives an empty string.
        return codes_[email];
    }
    std::vector<std::string> Sent()
    {
        std::lock_guard lock(mutex_);
        return sent_;
    }

  private:
    std::mutex mutex_;
    std::map<std::string, std::string> codes_;
    std::vector<std::string> sent_;
};

// Settings of a test back end: memory storage unless a folder is given, a low code hash cost, a movable clock.
struct TestBackend
{
    // The settings keep the address of the outbox and, in the lambdas, of this object. Both stay
    // valid because the mutex in the outbox makes the type impossible to copy or move.
    explicit TestBackend(std::filesystem::path dataFolder = {})
    {
        settings.DataFolder = std::move(dataFolder);
        settings.AssetsRoot = std::filesystem::path(BH_SOURCE_DIR) / "assets";
        settings.CodeHashIterations = 10;
        settings.Clock = [this] { return std::chrono::system_clock::now() + *offset; };
        settings.Log = [this](const std::string& line) {
            std::lock_guard lock(*logMutex);
            log->push_back(line);
        };
        settings.Outbox = &outbox;
    }
    // An exception from the back end's constructor passes to the caller and leaves the server
    // pointer as it was. Port may be called only after this has succeeded.
    void Start() { server = std::make_unique<backend::Backend>(settings); }
    std::uint16_t Port() const { return server->Port(); }
    void Advance(std::chrono::seconds span) { *offset += span; }
    std::vector<std::string> Log() const
    {
        std::lock_guard lock(*logMutex);
        return *log;
    }
    // The client's log lines and this back end's: none may hold "Bearer ", a mailed code or one of the secrets.
    void ExpectNoSecretLogged(std::vector<std::string> lines, std::set<std::string> secrets)
    {
        // The set came by value, so adding the mailed codes does not change the caller's.
        for (const auto& code : outbox.Sent()) {
            secrets.insert(code);
        }
        for (const auto& line : Log()) {
            lines.push_back(line);
        }
        for (const auto& line : lines) {
            EXPECT_EQ(line.find("Bearer "), std::string::npos) << line;
            for (const auto& secret : secrets) {
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            }
        }
    }

    RecordingOutbox outbox;
    std::shared_ptr<std::chrono::seconds> offset = std::make_shared<std::chrono::seconds>(0);
    std::shared_ptr<std::mutex> logMutex = std::make_shared<std::mutex>();
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    backend::BackendSettings settings;
    // Declared last and so destroyed first: the outbox, clock offset and log it uses outlive it.
    std::unique_ptr<backend::Backend> server;
};

} // namespace bh_test
