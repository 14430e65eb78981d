// A request body has the time its declared length needs at the floor rate: a short one that never comes does not
// hold its connection for the reply's long write time, and a long one sent slowly but within its time is read.
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/backend/test_client.hpp"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

TEST(BodyTimeTest, ABodyHasTheTimeItsDeclaredLengthNeedsAtTheFloorRate)
{
    bh_test::TestBackend backend;
    backend.settings.BodyTimeout = std::chrono::milliseconds(300);
    backend.settings.BodyFloorRate = 1024;
    backend.settings.ReadTimeout = std::chrono::seconds(120);
    backend.Start();
    struct Row
    {
        const char* name;
        std::size_t declared;
        int pieces; // sent 300 ms apart; the whole body once all are sent
        bool answered;
    };
    const std::vector<Row> rows = {
        {"a short body that never comes", 10, 0, false},
        {"eight kilobytes over a second, with eight seconds to come", 8000, 4, true},
    };
    for (const auto& row : rows) {
        asio::io_context context;
        beast::tcp_stream stream(context);
        stream.connect(asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), backend.Port()));
        asio::write(stream.socket(), asio::buffer("POST /metagame/api/Auth/GuestLogin HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                  "Content-Type: application/json\r\nContent-Length: " +
                                                  std::to_string(row.declared) + "\r\n\r\n"));
        for (int i = 0; i < row.pieces; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const auto size = row.declared / static_cast<std::size_t>(row.pieces);
            asio::write(stream.socket(), asio::buffer(std::string(size, ' ')));
        }
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        beast::error_code error;
        // Far less than the reply's write time, far more than the body's.
        stream.expires_after(std::chrono::seconds(30));
        http::async_read(stream, buffer, response, [&error](beast::error_code read, std::size_t) { error = read; });
        context.run();
        if (row.answered) {
            EXPECT_FALSE(error) << row.name << ": " << error.message();
            EXPECT_EQ(response.result_int(), 400u) << row.name; // a body of spaces is no JSON object
        } else {
            EXPECT_EQ(error, http::error::end_of_stream) << row.name << ": " << error.message();
        }
    }
}

} // namespace
