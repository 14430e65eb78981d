#pragma once
// What the loopback servers share: the server's TLS context made from the test certificates (none without them)
// and an acceptor listening on 127.0.0.1 at a free port.
#include <memory>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include "tests/support/loopback_http_server.hpp"

namespace bh_test {

inline std::unique_ptr<boost::asio::ssl::context> ServerTlsContext(const TestCertificates* certificates)
{
    if (!certificates) {
        return nullptr;
    }
    auto tls = std::make_unique<boost::asio::ssl::context>(boost::asio::ssl::context::tls_server);
    tls->use_certificate_chain_file(certificates->CertFile.string());
    tls->use_private_key_file(certificates->KeyFile.string(), boost::asio::ssl::context::pem);
    return tls;
}

inline void ListenOnLoopback(boost::asio::ip::tcp::acceptor& acceptor)
{
    const boost::asio::ip::tcp::endpoint endpoint{boost::asio::ip::make_address("127.0.0.1"), 0};
    acceptor.open(endpoint.protocol());
    acceptor.bind(endpoint);
    acceptor.listen();
}

} // namespace bh_test
