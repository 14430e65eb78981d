// Opening web addresses outside the client. Only absolute http and https addresses with a host are handed on, as
// one argument to the desktop's opener (never through a shell); a policy may further demand https and a known host.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform::links {

struct WebAddress
{
    std::string scheme; // lower case: "http" or "https"
    std::string host;   // lower case, without port or user information
};

// The scheme and host of a well-formed http(s) address; none for anything else (other schemes, relative
// addresses, blanks, control characters, empty hosts).
std::optional<WebAddress> ParseWebAddress(std::string_view url);

struct LinkPolicy
{
    bool httpsOnly = false;
    std::set<std::string> allowedHosts; // empty: any host
};

class LinkOpener
{
  public:
    // launch receives the whole address as one argument and answers whether the platform took it.
    using Launcher = std::function<bool(const std::string& url)>;

    explicit LinkOpener(Launcher launcher, LinkPolicy policy = {})
        : launcher_(std::move(launcher)), policy_(std::move(policy))
    {
    }

    // Whether the address would be opened.
    bool Allows(std::string_view url) const;
    // Opens the address when allowed; returns whether it was handed on and taken.
    bool Open(std::string_view url) const;

  private:
    Launcher launcher_;
    LinkPolicy policy_;
};

} // namespace platform::links
